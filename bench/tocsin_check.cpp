// The alarm clock's once-a-minute check over a busy install: 20 users with
// 10,000 alarms and 10,000 reminders each, about one an hour from three
// months ago to ten months ahead, those in the past handled. Then the staged
// program left alone on that install: its resident memory and CPU time
// between checks, and how soon it ends once the update marker appears.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

#include "build_paths.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/tocsin/delivery_check.h"
#include "core/tocsin/delivery_log.h"
#include "support/bench_main.h"
#include "support/peer_support.h"
#include "support/resident_memory.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

constexpr int kUsers = 20;
constexpr int kRows = 10000;
constexpr int kSpacingMinutes = 57;  // not a whole hour, so due rows fall on different minutes

QDateTime WallNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return storage::FloatingDateTime(now.date(), now.time());
}
const QDateTime kFirst = WallNow().addDays(-90);

template <typename T>
void Must(const Result<T>& made) {
  if (!made) bench::MustSucceed(made.error());
}

void Fill(storage::Database& db, const QString& user) {
  std::vector<QDateTime> times;
  times.reserve(kRows);
  for (int i = 0; i < kRows; ++i) times.push_back(kFirst.addSecs(qint64(i) * kSpacingMinutes * 60));
  alarms::AlarmRow alarm;
  alarm.user = user;
  alarm.subject = QStringLiteral("Take the medicine");
  alarm.details = QStringLiteral("Two with water, after food.");
  alarm.alarmSound = QStringLiteral("chimes.wav");
  Must(alarms::AddAlarmSeries(db, alarm, times, false));
  alarms::ReminderRow reminder;
  reminder.user = user;
  reminder.subject = QStringLiteral("Book club");
  reminder.eventName = QStringLiteral("Book club");
  reminder.recipients = QStringLiteral("robin@home.example");
  reminder.eventTime = kFirst;
  for (QDateTime& when : times) when = when.addSecs(20 * 60);
  Must(alarms::AddReminders(db, reminder, times));
  // A mail server, so due reminders are handed out (this check mails none).
  bench::MustSucceed(db.Execute(QStringLiteral("UPDATE tblUserSettings SET SMTPServer = 'mail.home.example'")));
  // What is behind the clock was delivered and sent.
  const QString now = storage::ToDbText(WallNow());
  bench::MustSucceed(db.Execute(QStringLiteral("UPDATE tblAlarms SET delivered = 1 WHERE delivertime < ?"), {now}));
  bench::MustSucceed(db.Execute(QStringLiteral("UPDATE tblReminders SET sent = 1 WHERE delivertime < ?"), {now}));
}

struct BusyInstall {
  BusyInstall() {
    for (int u = 0; u < kUsers; ++u) {
      const QString user = QStringLiteral("user%1").arg(u, 2, 10, QLatin1Char('0'));
      auto db = storage::Database::Open(install.AddUser(user));
      if (!db) qFatal("no database for %s", qPrintable(user));
      Fill(**db, user);
    }
  }
  test::TempInstall install;
};

BusyInstall& Busy() {
  static BusyInstall* busy = new BusyInstall;
  return *busy;
}

// One check a minute, from a month ahead onwards: each iteration
// is the next minute, so now and then a row is due and gets marked.
void PerMinuteCheck(benchmark::State& state) {
  BusyInstall& busy = Busy();
  tocsin::DeliveryLog log;
  tocsin::DeliveryCheck check(busy.install.paths(), log);
  QDateTime now = QDateTime::currentDateTime().addDays(30);
  int alarms = 0, reminders = 0, skipped = 0;
  for (auto _ : state) {
    const tocsin::CheckOutcome outcome = check.Check(now);
    alarms += int(outcome.alarms.size());
    reminders += int(outcome.reminders.size());
    skipped += outcome.skippedDatabases;
    now = now.addSecs(60);
  }
  state.counters["due_alarms"] = alarms;
  state.counters["due_reminders"] = reminders;
  state.counters["skipped_dbs"] = skipped;
  auto db = storage::Database::Open(busy.install.paths().UserDatabase(QStringLiteral("user00")));
  auto plan = (*db)->Query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM tblAlarms WHERE delivered = 0 AND "
                                          "delivertime > ? AND delivertime < ? ORDER BY delivertime, alarmid"),
                           {QStringLiteral("2026-06-01"), QStringLiteral("2026-06-02")});
  plan->MoveFirst();
  state.SetLabel(plan->Field(QStringLiteral("detail")).toString().toStdString());
}
BENCHMARK(PerMinuteCheck)->Repetitions(5)->Iterations(60)->Unit(benchmark::kMillisecond)->DisplayAggregatesOnly();

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The staged program on the busy install, offscreen (no tray), over a
// little more than a minute so at least one check falls inside.
void IdleProgram(benchmark::State& state) {
  BusyInstall& busy = Busy();
  ProgramSettings().SetText(QLatin1String(settings_keys::kInstallPath), busy.install.root());
  QFile::remove(busy.install.paths().UpdateMarker());
  QProcess tocsin;
  tocsin.start(QStringLiteral(BRINDALE_STAGE_DIR "/extras/tocsin"));
  if (!tocsin.waitForStarted()) qFatal("tocsin did not start");
  Wait(5000);
  for (auto _ : state) {
    const double cpu = bench::ProcessCpuSeconds(tocsin.processId());
    QElapsedTimer wall;
    wall.start();
    Wait(65000);
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    state.counters["cpu_percent"] = 100.0 * (bench::ProcessCpuSeconds(tocsin.processId()) - cpu) / seconds;
    state.counters["cpu_ms_per_minute"] = 60000.0 * (bench::ProcessCpuSeconds(tocsin.processId()) - cpu) / seconds;
  }
  state.counters["rss_KiB"] = double(bench::ResidentKiB(tocsin.processId()));
  QElapsedTimer toExit;
  toExit.start();
  QFile marker(busy.install.paths().UpdateMarker());
  marker.open(QIODevice::WriteOnly);
  marker.close();
  tocsin.waitForFinished(5000);
  state.counters["ms_marker_to_exit"] = double(toExit.nsecsElapsed()) / 1e6;
  test::StopPeerProcess(tocsin);
  QFile::remove(busy.install.paths().UpdateMarker());
}
BENCHMARK(IdleProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindale
