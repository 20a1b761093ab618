#pragma once
// The install a subcommand works on, the accounts in it and a user named on
// the command line, resolved the same way by every subcommand that takes
// --install or --user.
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/accounts/user_accounts.h"
#include "core/paths/install_paths.h"
#include "core/storage/database.h"
#include "core/util/result.h"

namespace brindale::cli {

// --install DIR when given, else the folder brindale-cli itself sits in.
// Fails when that folder does not exist, so a mistyped path is not taken
// for an install without users.
Result<InstallPaths> CliInstall(const std::optional<QString>& folder);

// The key account files are enciphered with, as the main program reads it.
QByteArray CliAccountKey();

// The users of that install, keyed as the main program keys them.
Result<UserAccounts> CliUserAccounts(const std::optional<QString>& folder);

// The list's spelling of `name` (letter case ignored), or why there is none.
Result<QString> CliFindUser(const UserAccounts& accounts, const QString& name);

// The named user's database in that install, for a command that writes
// (`write`) or only reads (as CliReadDatabase opens it).
struct CliUserDatabase {
  InstallPaths paths;
  std::shared_ptr<storage::Database> db;
  QString user;  // the list's spelling
};
Result<CliUserDatabase> CliOpenUserDatabase(const std::optional<QString>& folder, const QString& user, bool write);

// A user database (or the template) for a command that only reads: opened
// read-only, so an empty, damaged, foreign or newer file is reported, not
// changed; an older one is first brought up to date like everywhere else.
Result<std::shared_ptr<storage::Database>> CliReadDatabase(const QString& path);

}  // namespace brindale::cli
