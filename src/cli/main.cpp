// brindale-cli: the suite's command line for people who administer or
// script their calendar. Each subcommand is a file of its own. This program
// runs the text commands on Qt Core alone and hands the others to the
// companion that links what they need (cli_command.h).
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "cli_command.h"

namespace brindale::cli {
namespace {

QString CompanionName(CliProgram program) {
  switch (program) {
    case CliProgram::Drawing:
      return QStringLiteral("brindale-cli-draw");
    case CliProgram::Network:
      return QStringLiteral("brindale-cli-net");
    case CliProgram::Text:
      break;
  }
  return QStringLiteral("brindale-cli");
}

// Replaces this process with the companion, which sits beside brindale-cli,
// given the same arguments: the caller sees one process, its output and its
// exit status. Returns only when the companion cannot be started.
int RunInCompanion(CliProgram program, char** argv) {
  const QString path = QCoreApplication::applicationDirPath() + u'/' + CompanionName(program);
  const QByteArray file = QFile::encodeName(path);
  argv[0] = const_cast<char*>(file.constData());
  execv(file.constData(), argv);
  QTextStream(stderr) << "brindale-cli: cannot start " << path << ": " << QString::fromLocal8Bit(std::strerror(errno))
                      << "\n";
  return 1;
}

}  // namespace
}  // namespace brindale::cli

int main(int argc, char** argv) {
  using namespace brindale::cli;
  SilenceQtNotices();
  QCoreApplication app(argc, argv);
  return RunCommandLine(app.arguments().mid(1), nullptr,
                        [argv](CliProgram program) { return RunInCompanion(program, argv); });
}
