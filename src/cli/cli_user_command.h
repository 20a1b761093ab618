#pragma once
// What the subcommands on one user's rows share: --user and --install, the
// user's database, the shape of the line and how errors are printed.
#include <QTextStream>
#include <memory>
#include <optional>

#include "cli_args.h"
#include "cli_command.h"
#include "cli_report.h"
#include "core/paths/install_paths.h"
#include "core/storage/database.h"

namespace brindale::cli {

class UserCommand {
 public:
  UserCommand(CliContext& context, const char* name, const char* synopsis);

  CliArgs& args() { return args_; }
  int UsageError(const QString& why) const { return report_.UsageError(why); }
  int Fail(const QString& why) const { return report_.Fail(why); }
  void Warn(const QString& what) const { report_.Warn(what); }
  // A usage error for anything left over (beyond `positional` arguments) or a
  // missing --user, once every option is taken.
  std::optional<int> CheckShape(int positional = 0);
  // The user's database, or nothing once the reason is printed.
  std::shared_ptr<storage::Database> Open(bool write);
  const InstallPaths& paths() const { return *paths_; }
  // The user as the list of users spells the name; known once opened.
  const QString& user() const { return spelledUser_; }
  QTextStream& out() { return context_.out; }

 private:
  CliContext& context_;
  CliArgs args_;
  CliReport report_;
  std::optional<QString> user_;
  std::optional<QString> install_;
  std::unique_ptr<InstallPaths> paths_;
  QString spelledUser_;
};

}  // namespace brindale::cli
