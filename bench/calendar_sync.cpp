// Syncing events with a real Radicale on 127.0.0.1 (fsync off, as in the
// tests): the first sync up of a calendar the sync makes (one PUT of the
// whole calendar) and of one that exists (item by item), the first sync
// down of 10,000 events another client left on the server, and an
// incremental sync with 10 changed or 10 new events among 1,000 and among
// 10,000. The server's own work is part of each figure: its PUT of a new
// item looks for the UID among every item of the collection, so item by
// item a first sync up costs more per event the more the server holds.
// What the server alone takes for the requests of an incremental sync is
// measured too.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "core/storage/database.h"
#include "core/sync/calendar_sync.h"
#include "core/sync/dav_client.h"
#include "core/sync/dav_xml.h"
#include "support/bench_main.h"
#include "support/radicale_peer.h"
#include "support/temp_install.h"

namespace {

using namespace brindale;

const QString kAccount = QStringLiteral("ann");
const QString kPassword = QStringLiteral("pw");

struct SyncUser {
  test::TempInstall install;
  std::shared_ptr<storage::Database> db;
  sync::SyncAccount account;

  SyncUser(const test::RadicalePeer& server, int events) {
    auto opened = storage::Database::Open(install.AddUser("ann"));
    bench::MustSucceed(opened ? Status::Ok() : Status(opened.error()));
    db = *opened;
    bench::MustSucceed(db->Begin());
    const QDateTime first(QDate(2027, 1, 1), QTime(8, 0));
    for (int i = 0; i < events; ++i)
      bench::MustSucceed(db->Execute(
          "INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon, "
          "showoncalendar) VALUES (0, 'daily', ?, ' ', ?, 1, 1, '1', 1)",
          {QStringLiteral("Event %1").arg(i), first.addSecs(3600 * i).toString("yyyy-MM-dd HH:mm:ss")}));
    bench::MustSucceed(db->Commit());
    auto prepared = sync::PrepareAccount(*db, {server.Url(), kAccount, {}});
    bench::MustSucceed(prepared ? Status::Ok() : Status(prepared.error()));
    bench::MustSucceed(sync::StoreAccount(*db, sync::kCalendarKind, *prepared));
    account = *prepared;
  }

  sync::SyncReport Sync() {
    auto kept = sync::PrepareAccount(*db, {});
    bench::MustSucceed(kept ? Status::Ok() : Status(kept.error()));
    // A loaded machine slows the server far more than the sync: the figures,
    // not the time-out, are what is measured here.
    sync::SyncOptions options;
    options.timeoutMs = 600000;
    auto report = sync::SyncCalendar(*db, *kept, kPassword, options, QDateTime::currentDateTime());
    bench::MustSucceed(report ? Status::Ok() : Status(report.error()));
    return *report;
  }
};

// range(1): 1 when the calendar is there before the sync (another user of
// the account made it), so every event goes up on its own.
void BM_FirstSyncUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto server = std::make_unique<test::RadicalePeer>(kAccount, kPassword);
    if (state.range(1)) SyncUser(*server, 0).Sync();
    auto user = std::make_unique<SyncUser>(*server, int(state.range(0)));
    state.ResumeTiming();
    const sync::SyncReport report = user->Sync();
    state.PauseTiming();  // taking the server's folder away is no part of it
    if (report.uploaded != state.range(0)) state.SkipWithError("not every event went up");
    user.reset();
    server.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSyncUp)
    ->ArgNames({"events", "calendar_there"})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// 10,000 events written straight into the server's storage, as if another
// client had sent them over the years.
void FillServer(test::RadicalePeer& server, int events) {
  SyncUser maker(server, 0);
  maker.Sync();  // makes the calendar
  const QString folder = server.StoragePath(kAccount) + QStringLiteral("/brindale/");
  const QDateTime first(QDate(2027, 1, 1), QTime(8, 0));
  for (int i = 0; i < events; ++i) {
    QFile f(folder + QStringLiteral("other-%1.ics").arg(i));
    bench::MustSucceed(f.open(QIODevice::WriteOnly) ? Status::Ok() : Status(MakeError(1, f.errorString())));
    f.write(
        QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nBEGIN:VEVENT\r\nUID:other-%1\r\n"
                       "DTSTAMP:20260101T000000Z\r\nDTSTART:%2\r\nSUMMARY:Event %1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
            .arg(i)
            .arg(first.addSecs(3600 * i).toString("yyyyMMdd'T'HHmmss"))
            .toUtf8());
  }
  // A server that took them through PUT has read them all already.
  sync::DavClient client(kAccount, kPassword, 600000);
  auto listed = client.Send("REPORT", QUrl(server.Url() + kAccount + QStringLiteral("/brindale/")),
                            sync::SyncCollectionBody(QString()), {{"Content-Type", "application/xml"}});
  bench::MustSucceed(listed && listed->status == 207 ? Status::Ok() : Status(MakeError(1, "listing failed")));
}

void BM_FirstSyncDown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto server = std::make_unique<test::RadicalePeer>(kAccount, kPassword);
    FillServer(*server, int(state.range(0)));
    auto user = std::make_unique<SyncUser>(*server, 0);
    state.ResumeTiming();
    const sync::SyncReport report = user->Sync();
    state.PauseTiming();
    if (report.downloaded != state.range(0)) state.SkipWithError("not every event came down");
    user.reset();
    server.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSyncDown)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// range(1): 1 when the ten are new events rather than changed ones (a
// sync that makes items lists the changes once more after sending them).
void BM_IncrementalSyncOfTenChanges(benchmark::State& state) {
  test::RadicalePeer server(kAccount, kPassword);
  FillServer(server, int(state.range(0)));
  SyncUser user(server, 0);
  user.Sync();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    if (state.range(1)) {
      bench::MustSucceed(user.db->Begin());
      for (int i = 0; i < 10; ++i)
        bench::MustSucceed(user.db->Execute(
            "INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon, "
            "showoncalendar) VALUES (0, 'daily', ?, ' ', '2026-06-01 09:00:00', 1, 1, '1', 1)",
            {QStringLiteral("New %1.%2").arg(round).arg(i)}));
      bench::MustSucceed(user.db->Commit());
    } else {
      bench::MustSucceed(user.db->Execute(
          "UPDATE tblEvents SET details = ? WHERE EventID IN (SELECT EventID FROM tblEvents WHERE type = 'daily' "
          "ORDER BY EventID LIMIT 10 OFFSET ?)",
          {QStringLiteral("round %1").arg(round), (round * 10) % int(state.range(0))}));
    }
    state.ResumeTiming();
    const sync::SyncReport report = user.Sync();
    if (report.uploaded != 10) state.SkipWithError("not ten changes sent");
  }
}
// The requests an incremental sync with nothing to do makes, sent bare: the
// server's part of every incremental sync.
void BM_ServerPartOfAnIncrementalSync(benchmark::State& state) {
  test::RadicalePeer server(kAccount, kPassword);
  FillServer(server, int(state.range(0)));
  SyncUser user(server, 0);
  user.Sync();
  auto kept = sync::PrepareAccount(*user.db, {});
  bench::MustSucceed(kept ? Status::Ok() : Status(kept.error()));
  sync::DavClient client(kAccount, kPassword, 600000);
  const QUrl calendar(kept->collection);
  for (auto _ : state) {
    auto look = client.Send("PROPFIND", calendar,
                            sync::PropfindBody({sync::kDav + QStringLiteral("resourcetype"),
                                                sync::kDav + QStringLiteral("supported-report-set")}),
                            {{"Depth", "0"}, {"Content-Type", "application/xml"}});
    auto changes = client.Send("REPORT", calendar, sync::SyncCollectionBody(kept->syncToken),
                               {{"Content-Type", "application/xml"}});
    if (!look || !changes || changes->status != 207) state.SkipWithError("the server did not answer");
  }
}
BENCHMARK(BM_ServerPartOfAnIncrementalSync)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->UseRealTime();

BENCHMARK(BM_IncrementalSyncOfTenChanges)
    ->ArgNames({"events", "new"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace
