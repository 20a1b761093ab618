// The whole program as a person waits for it, on a private Xvfb display:
// from starting the staged brindale to its login window on screen, and from
// the click on Enter to the month view on screen for a user of 100,000
// events (300 of them in the month shown). Windows are seen through xdotool polled every 50 ms, so each
// figure carries up to that much of the poll.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include "core/paths/install_paths.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/bench_main.h"
#include "support/busy_user.h"
#include "support/desktop_session.h"
#include "support/resident_memory.h"

namespace brindale {
namespace {

using test::DesktopSession;

constexpr int kEvents = 100000;

// The busy user's events lie in 2000 to 2019; the program shows the real
// month, so that month gets a crowded share of its own.
void FillThisMonth(const QString& database) {
  auto db = storage::Database::Open(database);
  if (!db.ok()) bench::MustSucceed(db.error());
  storage::Transaction tx(**db);
  const QDate first = QDate::currentDate().addDays(1 - QDate::currentDate().day());
  for (int i = 0; i < 300; ++i) {
    const QDateTime when(first.addDays(i % first.daysInMonth()), QTime(8 + i % 12, 0));
    bench::MustSucceed((*db)->Execute(
        QStringLiteral("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, BackColor, "
                       "showoncalendar) VALUES (?, ?, ' ', ?, 1, 1, 1)"),
        {i % 2 ? "daily" : "special", QStringLiteral("This month's event %1").arg(i), storage::ToDbText(when)}));
  }
  bench::MustSucceed(tx.Commit());
}

void PutBusyUser(DesktopSession& desktop) {
  auto& busy = bench::BusyUserWith(kEvents);
  // Everything in the main file before it is copied.
  bench::MustSucceed(busy.db->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
  if (!desktop.AddUser(QStringLiteral("busy"), QStringLiteral("secret"), busy.db->path()))
    bench::MustSucceed(MakeError(1, QStringLiteral("the busy user could not be made")));
  FillThisMonth(InstallPaths(desktop.InstallRoot()).UserDatabase(QStringLiteral("busy")));
}

void BM_StartToLoginWindow(benchmark::State& state) {
  DesktopSession desktop;
  if (!desktop.Problem().isEmpty()) return state.SkipWithError(desktop.Problem().toUtf8().constData());
  desktop.AddUser(QStringLiteral("ada"));
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    desktop.StartProgram();
    if (!desktop.WaitForWindow(QStringLiteral("Please Log In"))) return state.SkipWithError("no login window");
    state.SetIterationTime(clock.elapsed() / 1000.0);
    desktop.StopPrograms();
  }
}
BENCHMARK(BM_StartToLoginWindow)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_LoginToMonthView(benchmark::State& state) {
  DesktopSession desktop;
  if (!desktop.Problem().isEmpty()) return state.SkipWithError(desktop.Problem().toUtf8().constData());
  PutBusyUser(desktop);
  long residentKiB = 0;
  for (auto _ : state) {
    QProcess& program = desktop.StartProgram();
    if (!desktop.WaitForWindow(QStringLiteral("Please Log In"))) return state.SkipWithError("no login window");
    QElapsedTimer clock;
    clock.start();
    if (!test::ClickLoginEnter(desktop)) return state.SkipWithError("no click on Enter");
    if (!desktop.WaitForWindow(QStringLiteral("Month View"))) return state.SkipWithError("no month view");
    state.SetIterationTime(clock.elapsed() / 1000.0);
    residentKiB = bench::ResidentKiB(program.processId());
    desktop.StopPrograms();
  }
  state.counters["resident_MiB"] = residentKiB / 1024.0;
}
BENCHMARK(BM_LoginToMonthView)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindale
