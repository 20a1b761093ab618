/*
 * Resolves, for a command-line subcommand, the install folder, the user accounts in it and one
 * named user's database. Each step builds on the one before. CliOpenUserDatabase chains them:
 * CliUserAccounts calls CliInstall, CliFindUser gives the list's spelling of the name, that
 * spelling picks the database path, and the file must exist before it is opened. Every failure
 * comes back as a Result error with status 1 and a message, and nothing is printed here.
 */
#include "cli_install.h"

#include <QDir>
#include <QFileInfo>

#include "core/upgrade/schema_steps.h"
#include "core/settings/program_settings.h"
#include "core/storage/schema.h"
#include "core/util/file_helpers.h"

namespace brindale::cli {

Result<InstallPaths> CliInstall(const std::optional<QString>& folder) {
  // A relative --install is taken from where the command was typed, as any
  // other path argument is.
  const QString root = folder ? QDir(*folder).absolutePath() : InstallFolder();
  // A folder that does not exist is an error, not an empty install. The message names the absolute
  // path, so a relative --install shows where it was looked for.
  if (!QFileInfo(root).isDir()) return MakeError(1, QStringLiteral("there is no install folder \"%1\"").arg(root));
  return InstallPaths(root);
}

QByteArray CliAccountKey() { return AccountFileKey(ProgramSettings()); }

Result<UserAccounts> CliUserAccounts(const std::optional<QString>& folder) {
  Result<InstallPaths> paths = CliInstall(folder);
  if (!paths) return paths.error();
  // The accounts are opened with the key the main program reads from its settings, so files it
  // wrote can be read here.
  return UserAccounts(*paths, CliAccountKey());
}

Result<QString> CliFindUser(const UserAccounts& accounts, const QString& name) {
  // A name that could leave users/ is never looked up as a file.
  const QString found = UserAccounts::ValidateUserName(name) ? accounts.FindUser(name) : QString();
  // An invalid name and a name with no database give the same "unknown user" message.
  if (found.isEmpty())
    return MakeError(
        1, QStringLiteral("unknown user \"%1\" (no database in %2)").arg(name, accounts.paths().UsersFolder()));
  return found;
}

Result<std::shared_ptr<storage::Database>> CliReadDatabase(const QString& path) {
  return OpenUserDatabase(path, storage::Database::Mode::ReadOnly);
}

Result<CliUserDatabase> CliOpenUserDatabase(const std::optional<QString>& folder, const QString& user, bool write) {
  Result<UserAccounts> accounts = CliUserAccounts(folder);
  if (!accounts) return accounts.error();
  const Result<QString> found = CliFindUser(*accounts, user);
  if (!found) return found.error();
  const QString path = accounts->paths().UserDatabase(*found);
  // Checked first, so the error names the missing path.
  if (!QFileInfo(path).isFile()) return MakeError(1, QStringLiteral("missing database %1").arg(path));
  // `write` picks OpenExisting; otherwise the file is opened ReadOnly, as CliReadDatabase does.
  auto db = OpenUserDatabase(path, write ? storage::Database::Mode::OpenExisting : storage::Database::Mode::ReadOnly);
  if (!db) return db.error();
  // Carries the list's spelling of the user, so later messages and paths use it rather than what
  // was typed.
  return CliUserDatabase{accounts->paths(), *db, *found};
}

}  // namespace brindale::cli
