// brindale-cli: the suite's command line for people who administer or
// script their calendar. Each subcommand is a file of its own.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "cli_command.h"

namespace brindale::cli {

std::vector<CliCommand>& CliCommands() {
  static std::vector<CliCommand> commands;
  return commands;
}

namespace {
int PrintHelp(QTextStream& out) {
  auto commands = CliCommands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
  out << "usage: brindale-cli COMMAND [ARGS]\n\ncommands:\n";
  for (const CliCommand& c : commands) out << "  " << c.usage << "\n";
  return 0;
}
}  // namespace
}  // namespace brindale::cli

int main(int argc, char** argv) {
  using namespace brindale::cli;
  // Rendering needs fonts and pictures but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args.first() == "help" || args.first() == "--help") {
    const int rc = PrintHelp(args.isEmpty() ? err : out);
    return args.isEmpty() ? 2 : rc;
  }
  const QString name = args.takeFirst();
  for (const CliCommand& command : CliCommands()) {
    if (command.name != name) continue;
    CliContext context{args, out, err};
    const int rc = command.run(context);
    out.flush();
    err.flush();
    return rc;
  }
  err << "brindale-cli: unknown command \"" << name << "\" (try brindale-cli help)\n";
  return 2;
}
