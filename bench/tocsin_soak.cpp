// The main program and the alarm clock writing one user database at once:
// a second process adds 10,000 alarms, each due the moment it is written
// and each saved on its own as the new-alarm window saves, while this one
// runs the alarm clock's check back to back and marks what it finds. At the
// end every alarm is there, delivered, and was handed out exactly once;
// neither side met a locked database. Not part of the test run: it takes a
// minute or two of both cores.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <set>
#include <vector>

#include "core/alarms/alarm_rows.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/tocsin/delivery_check.h"
#include "core/tocsin/delivery_log.h"
#include "support/bench_main.h"
#include "support/peer_support.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

constexpr int kAlarms = 10000;
constexpr char kWriter[] = "tocsin-soak-writer";

// The writer: args are the database, the number of alarms and the pause
// after each in milliseconds. Prints how many inserts failed and how long
// they took.
int WriteAlarms(const QStringList& args) {
  auto db = storage::Database::Open(args.value(0));
  if (!db) {
    std::printf("errors=-1 open: %s\n", qPrintable(db.error().message));
    return 1;
  }
  const int count = args.value(1).toInt();
  const int pauseMs = args.value(2).toInt();
  int errors = 0;
  QString firstError;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < count; ++i) {
    const QDateTime now = QDateTime::currentDateTime();
    alarms::AlarmRow row;
    row.user = QStringLiteral("soak");
    row.subject = QStringLiteral("soak %1").arg(i);
    row.deliverTime = storage::FloatingDateTime(now.date(), now.time());
    if (auto id = alarms::AddAlarm(**db, row); !id) {
      if (errors++ == 0) firstError = id.error().message;
    }
    if (pauseMs > 0) QThread::msleep(static_cast<unsigned long>(pauseMs));
  }
  std::printf("errors=%d ms=%lld %s\n", errors, static_cast<long long>(timer.elapsed()), qPrintable(firstError));
  return errors == 0 ? 0 : 1;
}
const bench::BenchChildRegistration kWriterChild(kWriter, WriteAlarms);

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// At full speed, and one every millisecond or so (the check then meets the
// writer hundreds of times).
void TenThousandAlarmsWhileMarking(benchmark::State& state, int pauseMs) {
  test::TempInstall install;
  const QString path = install.AddUser(QStringLiteral("soak"));
  install.AddUser(QStringLiteral("quiet"));  // a second user the check reads all along
  tocsin::DeliveryLog log;
  tocsin::DeliveryCheck check(install.paths(), log);

  for (auto _ : state) {
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(
        QCoreApplication::applicationFilePath(),
        bench::BenchChildArguments(QLatin1String(kWriter), {path, QString::number(kAlarms), QString::number(pauseMs)}));
    if (!writer.waitForStarted()) qFatal("the writer did not start");
    std::set<int> shown;
    int twice = 0;
    std::vector<double> checkMs;
    QElapsedTimer total;
    total.start();
    QElapsedTimer afterWriter;
    const auto runCheck = [&] {
      QElapsedTimer one;
      one.start();
      const tocsin::CheckOutcome outcome = check.Check(QDateTime::currentDateTime());
      checkMs.push_back(double(one.nsecsElapsed()) / 1e6);
      for (const tocsin::DueAlarm& alarm : outcome.alarms)
        if (!shown.insert(alarm.row.alarmID).second) ++twice;
    };
    while (writer.state() != QProcess::NotRunning) {
      runCheck();
      writer.waitForFinished(2);
    }
    afterWriter.start();
    // What the writer added in its last moments is due for a minute yet.
    while (int(shown.size()) < kAlarms && afterWriter.elapsed() < 5000) runCheck();
    state.counters["seconds"] = double(total.elapsed()) / 1000.0;
    const QByteArray said = writer.readAllStandardOutput().trimmed();
    state.SetLabel(said.toStdString());
    state.counters["writer_failed"] = writer.exitCode() != 0 ? 1 : 0;
    state.counters["checks"] = double(checkMs.size());
    state.counters["check_median_ms"] = Percentile(checkMs, 0.5);
    state.counters["check_max_ms"] = Percentile(checkMs, 1.0);
    state.counters["shown"] = double(shown.size());
    state.counters["shown_twice"] = twice;
    state.counters["log_notes"] = double(log.Lines().size());
    auto db = storage::Database::Open(path);
    state.counters["rows"] = (*db)->Scalar(QStringLiteral("SELECT count(*) FROM tblAlarms"))->toDouble();
    state.counters["undelivered"] =
        (*db)->Scalar(QStringLiteral("SELECT count(*) FROM tblAlarms WHERE delivered = 0"))->toDouble();
    for (const QString& line : log.Lines()) std::fprintf(stderr, "log: %s\n", qPrintable(line));
  }
}
BENCHMARK_CAPTURE(TenThousandAlarmsWhileMarking, AtFullSpeed, 0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TenThousandAlarmsWhileMarking, Paced, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brindale
