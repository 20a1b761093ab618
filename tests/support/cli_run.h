#pragma once
// Runs the staged brindale-cli as a process and keeps what it printed, for
// the tests that drive its subcommands.
#include <QString>
#include <QStringList>
#include <vector>

namespace brindale::test {

struct CliRun {
  int exitCode = -1;  // -1 also when it did not start, crashed or hung
  QString out;
  QString err;
};

CliRun RunCli(const QString& subcommand, const QStringList& args, int timeoutMs = 60000);

// As RunCli, but file modes bind the process even when the tests run as
// root: it starts without the capabilities that let root write into a
// read-only folder, so such a folder is read-only to it as to anyone.
CliRun RunCliBoundByFileModes(const QString& subcommand, const QStringList& args, int timeoutMs = 60000);

// Starts every command line (subcommand first) at once and waits for all.
std::vector<CliRun> RunClisAtOnce(const std::vector<QStringList>& commandLines, int timeoutMs = 60000);

}  // namespace brindale::test
