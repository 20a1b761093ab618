#pragma once
// The user database's layout is numbered: PRAGMA user_version holds the
// number of the last step a database has been through (0 for one from
// before the numbering). Every program that opens a user database (the
// windows at login, Tocsin, brindale-cli, the sync, the Upgrader) opens it
// here, so a database is brought up to date wherever it is first met after
// an update, in one transaction after a copy of it is taken.
#include <QString>
#include <memory>
#include <vector>

#include "core/storage/database.h"
#include "core/util/result.h"

namespace brindale {

struct SchemaStep {
  int version;  // what user_version reads once the step is done
  const char* what;
  // Safe to run again: each step looks before it adds.
  Status (*apply)(storage::Database& db);
};

// The steps in order; the last one's number is the current version.
const std::vector<SchemaStep>& SchemaSteps();
int CurrentSchemaVersion();

// Runs every step after the database's version and records the current one,
// inside the caller's transaction.
Status ApplySchemaSteps(storage::Database& db);

// Refuses a database whose layout is newer than this version knows.
Status CheckLayoutNotNewer(storage::Database& db);

// The user's own backups folder for the user database at `database`
// (users/NAME.dat -> users/NAME/backups/).
QString UserBackupsFolder(const QString& database);
// The same folder, made owner-only (with the user's folder) when missing.
QString MakeUserBackupsFolder(const QString& database);
// The copy taken before `database` is brought up from `version`.
QString UpgradeBackupPath(const QString& database, int version);

// Opens a user database for use, after bringing an older one to the current
// version. A file that is no user database, or one written by a newer
// version, is refused and left exactly as it was; a failed step leaves it as
// it was and says so.
Result<std::shared_ptr<storage::Database>> OpenUserDatabase(
    const QString& path, storage::Database::Mode mode = storage::Database::Mode::OpenExisting);

}  // namespace brindale
