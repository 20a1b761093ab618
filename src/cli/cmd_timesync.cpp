// brindale-cli timesync: asks a time server how far off this computer's
// clock is and, unless told only to print, sets the clock.
#include <QDateTime>

#include "cli_args.h"
#include "cli_command.h"
#include "core/timesync/sync_runner.h"
#include "core/timesync/tickwell.h"
#include "core/timesync/time_servers.h"
#include "platform/linux/linux_system_clock.h"
#include "platform/system_clock.h"

namespace brindale::cli {
namespace {

// Remembers the time the control asked for, to print it, and passes the
// request on to the real clock unless there is none (printing only).
class RecordedClock final : public platform::SystemClock {
 public:
  explicit RecordedClock(platform::SystemClock* next) : next_(next) {}
  platform::ClockChange SetTime(const QDateTime& when) override {
    asked = when;
    return next_ ? next_->SetTime(when) : platform::ClockChange{true, {}};
  }
  QDateTime asked;

 private:
  platform::SystemClock* next_;
};

QString DescribeOffset(qint64 secondsOff) {
  if (secondsOff > 0) return QStringLiteral("%1 (local clock ahead)").arg(secondsOff);
  if (secondsOff < 0) return QStringLiteral("%1 (local clock behind)").arg(secondsOff);
  return QStringLiteral("0");
}

int RunTimeSync(CliContext& context) {
  CliArgs args(context.args);
  const std::optional<QString> server = args.Take("server");
  const std::optional<QString> portText = args.Take("port");
  const bool printOnly = args.TakeFlag("print-only");
  if (!args.Unknown().isEmpty() || !args.Rest().isEmpty()) {
    context.err << "timesync: unexpected argument " << args.Rest().value(0) << "\n";
    return 2;
  }
  bool portOk = true;
  const uint port = portText ? portText->toUInt(&portOk) : timesync::kTimeProtocolPort;
  if (!portOk || port == 0 || port > 65535) {
    context.err << "timesync: --port takes a number from 1 to 65535\n";
    return 2;
  }

  platform::LinuxSystemClock systemClock;
  RecordedClock clock(printOnly ? nullptr : &systemClock);
  timesync::Tickwell tickwell(clock);
  tickwell.SetTimeServerPort(static_cast<quint16>(port));
  tickwell.SetBackupServerPort(static_cast<quint16>(port));
  if (server) {
    tickwell.SetTimeServer(*server);
    tickwell.SetUseBackupServer(false);  // a server named by hand is the one wanted
  } else {
    const ProgramSettings settings;
    tickwell.SetTimeServer(
        timesync::ConfiguredServer(settings, timesync::kTimeServerSetting, timesync::kDefaultTimeServer));
    tickwell.SetBackupServer(
        timesync::ConfiguredServer(settings, timesync::kBackupTimeServerSetting, timesync::kDefaultBackupServer));
  }
  QObject::connect(&tickwell, &timesync::Tickwell::UsingBackupServer, [&](int, const QString& message) {
    context.err << "timesync: " << message << " (trying " << tickwell.BackupServer() << ")\n";
    context.err.flush();
  });

  const Result<qint64> outcome = timesync::RunSync(tickwell);
  if (!outcome) {
    context.err << "timesync: " << outcome.error().message << "\n";
    return 1;
  }
  context.out << "Server time: " << clock.asked.toUTC().toString("yyyy-MM-dd HH:mm:ss") << " UTC\n";
  context.out << "Seconds off: " << DescribeOffset(*outcome) << "\n";
  if (!printOnly) context.out << "Clock set.\n";
  return 0;
}

const CliCommandRegistration kRegistration{{"timesync", usage::kTimeSync, RunTimeSync}};

}  // namespace
}  // namespace brindale::cli
