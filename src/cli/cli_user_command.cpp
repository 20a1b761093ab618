/*
 * Gives the subcommands that work on one user's rows a common start. The constructor takes --user
 * and --install from its own copy of the arguments, and the subcommand then takes its options.
 * CheckShape rejects whatever is left. Open keeps the paths and the user's listed spelling that
 * paths() and user() return.
 */
#include "cli_user_command.h"

#include "cli_install.h"

namespace brindale::cli {

UserCommand::UserCommand(CliContext& context, const char* name, const char* synopsis)
    : context_(context),
      args_(context.args),
      report_(context, QString::fromLatin1(name), QString::fromLatin1(synopsis)) {
  user_ = args_.Take(QStringLiteral("user"));
  install_ = args_.Take(QStringLiteral("install"));
}

std::optional<int> UserCommand::CheckShape(int positional) {
  if (auto bad = report_.RejectLeftovers(args_, positional)) return bad;
  // Open dereferences user_, so CheckShape must succeed before it is called.
  if (!user_) return UsageError(QStringLiteral("--user NAME is required"));
  return std::nullopt;
}

std::shared_ptr<storage::Database> UserCommand::Open(bool write) {
  auto opened = CliOpenUserDatabase(install_, *user_, write);
  if (!opened) {
    Fail(opened.error().message);
    return nullptr;
  }
  // Set only on success; paths() before a successful Open has nothing to return.
  paths_ = std::make_unique<InstallPaths>(opened->paths);
  spelledUser_ = opened->user;
  return opened->db;
}

}  // namespace brindale::cli
