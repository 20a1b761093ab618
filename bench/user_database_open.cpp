// What opening a user database through the layout check costs at login: a
// plain open beside the open that first looks at the layout number, for a
// current database of 1,000 and of 100,000 events; and the day's copy taken
// at login: the whole copy (on its own thread in the program) and what the
// login itself waits for, starting it.
#include <benchmark/benchmark.h>

#include "core/storage/database.h"
#include "core/upgrade/automatic_backups.h"
#include "core/upgrade/background_backups.h"
#include "core/upgrade/schema_steps.h"
#include "support/bench_main.h"
#include "support/busy_user.h"

namespace {

using namespace brindale;

QString DatabaseOf(int events) {
  bench::BusyUser& user = bench::BusyUserWith(events);
  return user.db->path();
}

void BM_OpenPlain(benchmark::State& state) {
  const QString path = DatabaseOf(int(state.range(0)));
  for (auto _ : state) {
    auto db = storage::Database::Open(path);
    bench::MustSucceed(db ? Status::Ok() : Status(db.error()));
  }
}
BENCHMARK(BM_OpenPlain)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_OpenWithLayoutCheck(benchmark::State& state) {
  const QString path = DatabaseOf(int(state.range(0)));
  for (auto _ : state) {
    auto db = OpenUserDatabase(path);
    bench::MustSucceed(db ? Status::Ok() : Status(db.error()));
  }
}
BENCHMARK(BM_OpenWithLayoutCheck)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A new day each time round, so each takes a whole copy (and keeps 7).
void BM_DailyBackup(benchmark::State& state) {
  const QString path = DatabaseOf(int(state.range(0)));
  QDate day(2030, 1, 1);
  for (auto _ : state) {
    auto taken = TakeDailyBackup(path, day = day.addDays(1));
    bench::MustSucceed(taken ? Status::Ok() : Status(taken.error()));
  }
}
BENCHMARK(BM_DailyBackup)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DailyBackupStartAtLogin(benchmark::State& state) {
  const QString path = DatabaseOf(int(state.range(0)));
  QDate day(2040, 1, 1);
  for (auto _ : state) {
    BackgroundBackups backups;
    backups.Start({path}, day = day.addDays(1));
    state.PauseTiming();
    backups.Wait();
    state.ResumeTiming();
  }
}
// Each round takes a whole copy while the clock is stopped: a few rounds only.
BENCHMARK(BM_DailyBackupStartAtLogin)->Arg(100000)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
