// brindale-cli-net: the command line's companion for what talks to the
// network (send-mail, timesync). brindale-cli starts it.
#include <QCoreApplication>

#include "cli_command.h"

int main(int argc, char** argv) {
  brindale::cli::SilenceQtNotices();
  QCoreApplication app(argc, argv);
  return brindale::cli::RunCommandLine(app.arguments().mid(1), nullptr, {});
}
