/*
 * Runs the staged brindale-cli as child processes and collects each exit code, standard output and
 * standard error into a CliRun. The single, capability-bounded and concurrent runners all go
 * through Start and Finish, so a hang or crash reads the same everywhere: exit code -1 and a
 * bracketed note with the subcommand and Qt's error text appended to err.
 */
#include "support/cli_run.h"

#include <QProcess>
#include <linux/capability.h>
#include <memory>
#include <sys/prctl.h>
#include "build_paths.h"

namespace brindale::test {
namespace {

void Start(QProcess& cli, const QStringList& commandLine) {
  cli.start(QStringLiteral(BRINDALE_STAGE_DIR "/brindale-cli"), commandLine);
}

CliRun Finish(QProcess& cli, const QString& subcommand, int timeoutMs) {
  // On timeout the process is killed, then waited for without limit, so it is reaped and its
  // buffered output can still be read.
  const bool finished = cli.waitForFinished(timeoutMs);
  if (!finished) {
    cli.kill();
    cli.waitForFinished();
  }
  CliRun run{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
             QString::fromUtf8(cli.readAllStandardError())};
  // After a kill or a crash exitCode() carries no real status, hence -1.
  if (!finished || cli.exitStatus() != QProcess::NormalExit) {
    run.exitCode = -1;
    run.err += QStringLiteral("\n[brindale-cli %1: %2]").arg(subcommand, cli.errorString());
  }
  return run;
}

}  // namespace

CliRun RunCli(const QString& subcommand, const QStringList& args, int timeoutMs) {
  QProcess cli;
  Start(cli, QStringList{subcommand} + args);
  return Finish(cli, subcommand, timeoutMs);
}

CliRun RunCliBoundByFileModes(const QString& subcommand, const QStringList& args, int timeoutMs) {
  QProcess cli;
  // Dropped from the bounding set, they are gone after exec for root too.
  // An ordinary user never had them; the calls then fail and change nothing.
  cli.setChildProcessModifier([] {
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
  });
  Start(cli, QStringList{subcommand} + args);
  return Finish(cli, subcommand, timeoutMs);
}

std::vector<CliRun> RunClisAtOnce(const std::vector<QStringList>& commandLines, int timeoutMs) {
  std::vector<std::unique_ptr<QProcess>> processes;
  // All processes start before any is waited on, so they run together. Each wait gets the full
  // timeout in turn, so three hung runs can take up to three timeouts. An empty command line is
  // reported under an empty subcommand name.
  for (const QStringList& line : commandLines) {
    processes.push_back(std::make_unique<QProcess>());
    Start(*processes.back(), line);
  }
  std::vector<CliRun> runs;
  for (size_t i = 0; i < processes.size(); ++i)
    runs.push_back(Finish(*processes[i], commandLines[i].value(0), timeoutMs));
  return runs;
}

}  // namespace brindale::test
