// The registry of subcommands, and what every program of the command line
// does with its arguments.
#include <QtGlobal>
#include <algorithm>

#include "cli_command.h"

namespace brindale::cli {

std::vector<CliCommand>& CliCommands() {
  static std::vector<CliCommand> commands;
  return commands;
}

namespace {

void PrintHelp(QTextStream& out) {
  // Sorting a copy leaves the registry's order alone. That order comes from static initialisation
  // across files, which the language leaves unspecified, so help is put in alphabetical order
  // here.
  auto commands = CliCommands();
  std::sort(commands.begin(), commands.end(), [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
  out << "usage: brindale-cli COMMAND [ARGS]\n\ncommands:\n";
  for (const CliCommand& c : commands) out << "  " << c.usage << "\n";
}

void DropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Debug, info and warning messages are dropped; critical and fatal ones still go to Qt's default
  // output.
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, message);
}

}  // namespace

void SilenceQtNotices() { qInstallMessageHandler(DropNotices); }

int RunCommandLine(QStringList args, const calendar::TextMeasure* fontMeasure,
                   const std::function<int(CliProgram)>& runElsewhere) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.isEmpty()) {
    // With no command the help goes to the error output with status 2, the same status as an
    // unknown command.
    PrintHelp(err);
    return 2;
  }
  if (args.first() == "help" || args.first() == "--help") {
    PrintHelp(out);
    return 0;
  }
  const QString name = args.takeFirst();
  for (const CliCommand& command : CliCommands()) {
    if (command.name != name) continue;
    // --help anywhere after the command prints only that command's usage and does not run it.
    if (args.contains(QStringLiteral("--help"))) {
      out << "usage: brindale-cli " << command.usage << "\n";
      return 0;
    }
    CliContext context{args, out, err, fontMeasure, {}};
    // The wrapper captures out and err by reference, so it is valid only during this call, which
    // covers command.run.
    if (runElsewhere)
      context.runElsewhere = [&](CliProgram program) {
        // What was printed so far comes before what the other program prints.
        out.flush();
        err.flush();
        return runElsewhere(program);
      };
    return command.run(context);
  }
  // Reached only when no registered command has the name.
  err << "brindale-cli: unknown command \"" << name << "\" (try brindale-cli help)\n";
  return 2;
}

}  // namespace brindale::cli
