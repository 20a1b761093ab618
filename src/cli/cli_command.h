#pragma once
// brindale-cli subcommands register themselves: each lives in its own file
// with a static CliCommandRegistration, so adding one touches nothing else.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace brindale::cli {

struct CliContext {
  QStringList args;  // arguments after the subcommand name
  QTextStream& out;
  QTextStream& err;
};

struct CliCommand {
  QString name;
  QString usage;  // one line, shown by "brindale-cli help"
  std::function<int(CliContext&)> run;  // exit status
};

std::vector<CliCommand>& CliCommands();

struct CliCommandRegistration {
  explicit CliCommandRegistration(CliCommand command) { CliCommands().push_back(std::move(command)); }
};

}  // namespace brindale::cli
