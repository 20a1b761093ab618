/*
 * Makes and restores a user's copies of their database. A backup copies the database, through the
 * database's own copy, into a scratch folder and then hands the bytes to WriteOutputFile. A
 * restore first checks the source, refusing install files outside the user's backups, a file that
 * is not a user database, and a newer layout. It then copies the current database to a timestamped
 * before-restore file, replaces the database with the source, and reopens it so an older copy is
 * upgraded.
 */
#include "core/upgrade/user_backup.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "core/upgrade/schema_steps.h"
#include "core/util/file_helpers.h"

namespace brindale {

using storage::Database;

Status BackupUserDatabase(const QString& database, const OutputFile& target) {
  if (Status s = CheckOutputFile(target); !s) return s;
  // Even in ReadOnly mode, OpenUserDatabase first brings an older database to the current layout,
  // so the copy always has the current layout.
  auto db = OpenUserDatabase(database, Database::Mode::ReadOnly);
  if (!db) return db.error();
  // The copy is made beside nothing of the user's, then handed to the one
  // writer of named files, which judges the name the user gave.
  QTemporaryDir scratch;
  // QTemporaryDir deletes the folder and the copy when it goes out of scope, on every return
  // below.
  if (!scratch.isValid()) return MakeError(1, QStringLiteral("No folder for the copy: %1").arg(scratch.errorString()));
  const QString copy = scratch.filePath(QStringLiteral("copy.dat"));
  if (Status s = (*db)->BackupTo(copy); !s) return s;
  QFile file(copy);
  // The whole copy is read into memory before it is written.
  if (!file.open(QIODevice::ReadOnly)) return MakeError(1, file.errorString());
  return WriteOutputFile({target.path, target.usersFolder, true}, file.readAll());
}

QString BeforeRestorePath(const QString& database, const QDateTime& now) {
  // The milliseconds in the name keep two restores made within the same second apart.
  return UserBackupsFolder(database) +
         QStringLiteral("before-restore-%1.dat").arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
}

namespace {

// The file is expected to be canonical already. Adding the slash stops users2/x from passing as
// inside users. A missing folder gives an empty root, which nothing is inside.
bool Inside(const QString& file, const QString& folder) {
  const QString root = QFileInfo(folder).canonicalFilePath();
  return !root.isEmpty() && file.startsWith(root + u'/');
}

}  // namespace

Result<QString> RestoreUserDatabase(const InstallPaths& paths, const QString& user, const QString& from,
                                    const QDateTime& now) {
  const QString database = paths.UserDatabase(user);
  // Canonical form resolves links and "..", so a link outside the install that points into users/
  // is judged by where it lands. A missing file gives an empty path, which is inside nothing.
  const QString reached = QFileInfo(from).canonicalFilePath();
  if (Inside(reached, paths.UsersFolder()) && !Inside(reached, paths.UserFolder(user) + QStringLiteral("backups")))
    return MakeError(1, QStringLiteral("\"%1\" is one of Brindale's own user files; a user's database is restored "
                                       "only from that user's backups or a copy outside the install")
                            .arg(from));
  // The source is fully checked before anything of the user's is touched.
  auto source = Database::Open(from, Database::Mode::ReadOnly);
  if (!source) return source.error();
  if (Status s = storage::CheckUserSchema(**source); !s) return s.error();
  if (Status s = CheckLayoutNotNewer(**source); !s) return s.error();
  // Opening the database upgrades it, so the kept copy has the current layout.
  auto current = OpenUserDatabase(database);
  if (!current) return current.error();
  const QString kept = BeforeRestorePath(database, now);
  MakeUserBackupsFolder(database);
  if (Status s = (*current)->BackupTo(kept); !s) return s.error();
  if (Status s = (*current)->ReplaceWith(**source); !s) return s.error();
  // Lets go of this connection before the database is opened again below.
  current->reset();
  // A copy from an older version is brought up like any older database.
  auto upgraded = OpenUserDatabase(database);
  if (!upgraded) return upgraded.error();
  // The reopened database is discarded; the result is the path of the copy taken.
  return kept;
}

}  // namespace brindale
