// Exporting and importing 10,000 events, each way, as an exchange file
// (.cxm, icons embedded) and as iCalendar: the busy user's first 10,000
// daily and special events, imported into an empty calendar (emptied again
// between runs).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "core/exchange/ical_file.h"
#include "support/bench_main.h"
#include "support/busy_user.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

// At most this many event ids are exported and imported.
constexpr int kEvents = 10000;

// The source is the busy user. The target is a separate install with its own empty user database,
// and dir holds the files written.
struct Exchange {
  bench::BusyUser& user = bench::BusyUserWith(kEvents);
  std::vector<int> ids;
  QTemporaryDir dir;
  test::TempInstall target;
  std::shared_ptr<storage::Database> targetDb;

  Exchange() {
    bench::LinkStagedSkin(user.install->paths());
    auto choices = exchange::ReadEventChoices(*user.db);
    bench::MustSucceed(choices ? Status::Ok() : Status(choices.error()));
    for (const auto& c : *choices) ids.push_back(c.eventID);
    // Keeps the first 10,000 choices; when there are fewer, std::min leaves the list as it is.
    ids.resize(std::min<size_t>(ids.size(), kEvents));
    auto db = storage::Database::Open(target.AddUser("target"));
    bench::MustSucceed(db ? Status::Ok() : Status(db.error()));
    targetDb = *db;
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  // The events, and what an iCalendar import remembers of them.
  void Empty() {
    // Holiday rows stay; every other event the import added goes.
    bench::MustSucceed(targetDb->Execute("DELETE FROM tblEvents WHERE type <> 'holiday'"));
    // Clearing the iCalendar import records as well lets each import start from the same state as
    // the first.
    bench::MustSucceed(targetDb->Execute("DELETE FROM tblSyncItems WHERE Kind = 'ics-import'"));
  }
  // The file argument is loaded by the caller's expression inside the timed region, so reading the
  // file counts. Only the emptying afterwards is untimed.
  void Import(benchmark::State& state, const Result<exchange::ExchangeFile>& file) {
    bench::MustSucceed(file ? Status::Ok() : Status(file.error()));
    std::vector<int> all;
    for (const auto& c : exchange::ImportChoices(*file)) all.push_back(c.eventID);
    auto added = exchange::ImportEvents(*targetDb, target.paths(), *file, all, {false, {}});
    bench::MustSucceed(added ? Status::Ok() : Status(added.error()));
    state.PauseTiming();
    Empty();
    state.ResumeTiming();
  }
};

// One shared instance serves all four benchmarks. It is built on the first call, before any timing
// loop starts.
Exchange& Shared() {
  static Exchange exchange;
  return exchange;
}

void BM_ExportExchangeFile10k(benchmark::State& state) {
  Exchange& x = Shared();
  for (auto _ : state) {
    // Each iteration overwrites the same file.
    auto written = exchange::ExportExchangeFile(*x.user.db, x.user.install->paths(), x.ids, {x.Path("bench.cxm"), {}});
    bench::MustSucceed(written ? Status::Ok() : Status(written.error()));
  }
}
BENCHMARK(BM_ExportExchangeFile10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportExchangeFile10k(benchmark::State& state) {
  Exchange& x = Shared();
  // The file to import is written once, before timing starts.
  bench::MustSucceed(
      exchange::ExportExchangeFile(*x.user.db, x.user.install->paths(), x.ids, {x.Path("in.cxm"), {}}).ok()
          ? Status::Ok()
          : Status(MakeError(1, "export failed")));
  for (auto _ : state) x.Import(state, exchange::LoadExchangeFile(x.Path("in.cxm")));
}
BENCHMARK(BM_ImportExchangeFile10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ExportICalendar10k(benchmark::State& state) {
  Exchange& x = Shared();
  // Fixing the stamp once makes every export write the same timestamp.
  const QDateTime stamp = QDateTime::currentDateTimeUtc();
  for (auto _ : state) {
    auto written = exchange::ExportIcsFile(*x.user.db, x.ids, stamp, {x.Path("bench.ics"), {}});
    bench::MustSucceed(written ? Status::Ok() : Status(written.error()));
  }
}
BENCHMARK(BM_ExportICalendar10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ImportICalendar10k(benchmark::State& state) {
  Exchange& x = Shared();
  bench::MustSucceed(
      exchange::ExportIcsFile(*x.user.db, x.ids, QDateTime::currentDateTimeUtc(), {x.Path("in.ics"), {}}).ok()
          ? Status::Ok()
          : Status(MakeError(1, "export failed")));
  for (auto _ : state) x.Import(state, exchange::LoadIcsFile(x.Path("in.ics")));
}
BENCHMARK(BM_ImportICalendar10k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
