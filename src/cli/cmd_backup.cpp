// brindale-cli backup and restore: a user's own copy of their database,
// written where they say and put back in its place.
#include "cli_user_command.h"
#include "core/upgrade/user_backup.h"
#include "core/util/clock.h"

namespace brindale::cli {
namespace {

// The two forms differ: backup names its file with --out, while restore takes FILE as a positional
// argument.
constexpr char kBackupSynopsis[] = "backup --user NAME --out FILE [--install DIR]";
constexpr char kRestoreSynopsis[] = "restore --user NAME FILE [--install DIR]";

int RunBackup(CliContext& context) {
  UserCommand command(context, "backup", kBackupSynopsis);
  const auto out = command.args().Take(QStringLiteral("out"));
  if (auto bad = command.CheckShape()) return *bad;
  // An empty --out is refused like a missing one.
  if (!out || out->isEmpty()) return command.UsageError(QStringLiteral("--out FILE is required"));
  // Opened read-only to find the user and confirm the file opens; after that, only its path is
  // used.
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  const QString database = db->path();
  // Drops this command's handle before the copy, so the copy is made while the command holds
  // nothing open on the file.
  db.reset();
  // The copy goes to --out; the users folder is passed alongside it.
  if (Status s = BackupUserDatabase(database, {*out, command.paths().UsersFolder(), true}); !s)
    return command.Fail(s.error().message);
  command.out() << "Backed up " << command.user() << " to " << *out << '\n';
  return 0;
}

int RunRestore(CliContext& context) {
  UserCommand command(context, "restore", kRestoreSynopsis);
  // CheckShape(1) lets one positional through; the next line then insists on exactly one, so a
  // missing FILE is caught.
  if (auto bad = command.CheckShape(1)) return *bad;
  if (command.args().Rest().size() != 1) return command.UsageError(QStringLiteral("FILE is required"));
  auto db = command.Open(false);
  if (!db) return kCliFailure;
  // As in backup, the handle is dropped before the database file is replaced.
  db.reset();
  const auto kept =
      RestoreUserDatabase(command.paths(), command.user(), command.args().Rest().first(), ProgramClock().Now());
  if (!kept) return command.Fail(kept.error().message);
  command.out() << "Restored " << command.user() << " from " << command.args().Rest().first()
                << "; the database as it was is kept as " << *kept << '\n';
  return 0;
}

// Help text for each command, built from its synopsis so the two cannot disagree.
const CliCommandRegistration kBackup{
    {"backup",
     QStringLiteral("%1   writes a copy of the user's database, taken while other programs may use it")
         .arg(kBackupSynopsis),
     RunBackup}};
const CliCommandRegistration kRestore{
    {"restore",
     QStringLiteral("%1   puts a copy made by backup in place of the user's database, keeping the database as it "
                    "was in the user's backups folder")
         .arg(kRestoreSynopsis),
     RunRestore}};

}  // namespace
}  // namespace brindale::cli
