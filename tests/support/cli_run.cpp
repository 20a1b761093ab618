#include "support/cli_run.h"

#include <QProcess>

namespace brindale::test {

CliRun RunCli(const QString& subcommand, const QStringList& args, int timeoutMs) {
  QProcess cli;
  cli.start(QStringLiteral(BRINDALE_STAGE_DIR "/brindale-cli"), QStringList{subcommand} + args);
  const bool finished = cli.waitForFinished(timeoutMs);
  if (!finished) {
    cli.kill();
    cli.waitForFinished();
  }
  CliRun run{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
             QString::fromUtf8(cli.readAllStandardError())};
  if (!finished || cli.exitStatus() != QProcess::NormalExit) {
    run.exitCode = -1;
    run.err += QStringLiteral("\n[brindale-cli %1: %2]").arg(subcommand, cli.errorString());
  }
  return run;
}

}  // namespace brindale::test
