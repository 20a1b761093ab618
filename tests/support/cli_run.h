#pragma once
// Runs the staged brindale-cli as a process and keeps what it printed, for
// the tests that drive its subcommands.
#include <QString>
#include <QStringList>

namespace brindale::test {

struct CliRun {
  int exitCode = -1;  // -1 also when it did not start, crashed or hung
  QString out;
  QString err;
};

CliRun RunCli(const QString& subcommand, const QStringList& args, int timeoutMs = 60000);

}  // namespace brindale::test
