#include "core/upgrade/schema_steps.h"

#include <QFileInfo>

#include "core/storage/schema.h"
#include "core/sync/sync_tables.h"
#include "core/upgrade/upgrade.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {

using storage::Database;

// Every step after `version`, then the current number, in the caller's
// transaction.
Status ApplyStepsAfter(Database& db, int version);

Status AddMissingTables(Database& db) {
  for (const storage::TableDef& t : storage::UserTables())
    if (!db.HasTable(QLatin1String(t.name)))
      if (Status s = db.Execute(storage::CreateTableSql(t)); !s) return s;
  return Status::Ok();
}

Status SetFathersDay(Database& db) { return FixFathersDay(db); }

Result<int> VersionOf(Database& db) {
  auto version = db.Scalar(QStringLiteral("PRAGMA user_version"));
  if (!version) return version.error();
  return version->toInt();
}

Error NewerVersion(const QString& path, int version) {
  return MakeError(storage::kDbCannotOpen,
                   QStringLiteral("The database \"%1\" was written by a newer version of Brindale (its layout is "
                                  "version %2; this version knows up to version %3). It is left as it is.")
                       .arg(path)
                       .arg(version)
                       .arg(CurrentSchemaVersion()));
}

// Brings the file at `path` to the current version. The copy is taken
// inside the write lock, so of two programs meeting the same old database
// one upgrades it (and keeps the copy) and the other finds it current.
Status Upgrade(const QString& path) {
  auto db = Database::Open(path);
  if (!db) return db.error();
  storage::Transaction tx(**db);
  if (!tx.started())
    return MakeError(storage::kDbCannotOpen,
                     QStringLiteral("The database \"%1\" is busy and could not be brought up to date.").arg(path));
  auto version = VersionOf(**db);
  if (!version) return version.error();
  if (*version > CurrentSchemaVersion()) return NewerVersion(path, *version);
  if (*version == CurrentSchemaVersion()) return tx.Commit();
  const QString backup = UpgradeBackupPath(path, *version);
  MakeUserBackupsFolder(path);
  // Through a second connection: SQLite copies nothing through one that
  // holds the write lock. Nothing is written yet, so it reads the database
  // as it was, and nobody else can change it meanwhile.
  auto reader = Database::Open(path, Database::Mode::ReadOnly);
  if (!reader) return reader.error();
  if (Status s = (*reader)->BackupTo(backup); !s) return s;
  if (Status s = ApplyStepsAfter(**db, *version); !s)
    return MakeError(s.error().code, QStringLiteral("The database \"%1\" could not be brought up to date (%2); it "
                                                    "is left as it was. A copy from before is kept as \"%3\".")
                                         .arg(path, s.error().message, backup));
  return tx.Commit();
}

}  // namespace

const std::vector<SchemaStep>& SchemaSteps() {
  static const std::vector<SchemaStep> steps = {
      {1, "the expense and mileage tables", AddMissingTables},
      {2, "the settings of login keys, the survey and mail security", storage::EnsureSettingsColumns},
      {3, "the tables of calendar server sync", sync::EnsureSyncTables},
      {4, "the indexes", storage::EnsureUserIndexes},
      {5, "the rule of Father's Day", SetFathersDay},
      {6, "the setting of daily backups", storage::EnsureSettingsColumns},
      {7, "the server's copies of synced items", sync::EnsureSyncTables},
  };
  return steps;
}

int CurrentSchemaVersion() { return SchemaSteps().back().version; }

Status ApplySchemaSteps(Database& db) {
  auto version = VersionOf(db);
  if (!version) return version.error();
  if (*version > CurrentSchemaVersion()) return NewerVersion(db.path(), *version);
  return ApplyStepsAfter(db, *version);
}

namespace {

Status ApplyStepsAfter(Database& db, int version) {
  for (const SchemaStep& step : SchemaSteps()) {
    if (step.version <= version) continue;
    if (Status s = step.apply(db); !s)
      return MakeError(s.error().code, QStringLiteral("%1: %2").arg(QLatin1String(step.what), s.error().message));
  }
  return db.Execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion()));
}

}  // namespace

Status CheckLayoutNotNewer(Database& db) {
  auto version = VersionOf(db);
  if (!version) return version.error();
  return *version > CurrentSchemaVersion() ? Status(NewerVersion(db.path(), *version)) : Status::Ok();
}

QString UserBackupsFolder(const QString& database) {
  const QString userFolder = database.endsWith(QLatin1String(".dat")) ? database.chopped(4) : database + u'_';
  return userFolder + QStringLiteral("/backups/");
}

QString MakeUserBackupsFolder(const QString& database) {
  const QString folder = UserBackupsFolder(database);
  MakePrivateFolder(QFileInfo(folder.chopped(1)).absolutePath());
  MakePrivateFolder(folder);
  return folder;
}

QString UpgradeBackupPath(const QString& database, int version) {
  return UserBackupsFolder(database) + QStringLiteral("layout-version-%1.dat").arg(version);
}

Result<std::shared_ptr<Database>> OpenUserDatabase(const QString& path, Database::Mode mode) {
  int version = 0;
  {
    // Looked at read-only first, so a file that is not ours, or is newer,
    // is left exactly as it was.
    auto look = Database::Open(path, Database::Mode::ReadOnly);
    if (!look) return look.error();
    if (Status s = storage::CheckUserSchema(**look); !s) return s.error();
    auto found = VersionOf(**look);
    if (!found) return found.error();
    version = *found;
  }
  if (version > CurrentSchemaVersion()) return NewerVersion(path, version);
  if (version < CurrentSchemaVersion())
    if (Status s = Upgrade(path); !s) return s.error();
  return Database::Open(path, mode);
}

}  // namespace brindale
