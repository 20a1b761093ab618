#include "core/upgrade/upgrade.h"

#include <QDir>
#include <QFileInfo>

#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "core/sync/sync_tables.h"
#include "core/util/date_text.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
// SQLite forms of the statements that made the newer tables and columns.
const QStringList& SchemaStatements() {
  static const QStringList statements = {
      QStringLiteral("CREATE TABLE tblExpenses (ExpenseID INTEGER PRIMARY KEY AUTOINCREMENT, [Date] DATETIME, "
                     "Category VARCHAR(200), Description TEXT, Amount CURRENCY, Method VARCHAR(200))"),
      QStringLiteral("CREATE TABLE tblMiles (MilesID INTEGER PRIMARY KEY AUTOINCREMENT, [Date] DATETIME, "
                     "FromLocation VARCHAR(200), Description TEXT, Amount DOUBLE, ToLocation VARCHAR(200))"),
      QStringLiteral("ALTER TABLE tblUserSettings ADD COLUMN DoneSurvey BOOLEAN DEFAULT 0"),
      QStringLiteral("ALTER TABLE tblUserSettings ADD COLUMN AutoSurvey BOOLEAN DEFAULT 0"),
      QStringLiteral("ALTER TABLE tblUserSettings ADD COLUMN PasswordKey TEXT"),
      QStringLiteral("ALTER TABLE tblUserSettings ADD COLUMN AnswerKey TEXT"),
  };
  return statements;
}
}  // namespace

QStringList UserDatabaseFiles(const InstallPaths& paths) {
  QDir users(paths.UsersFolder());
  QStringList files;
  for (const QString& name : users.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System))
    files << users.filePath(name);
  return files;
}

void ResetGraphicsCache(const QString& userDatabase, int screenWidth, const Clock& clock) {
  const QString userFolder = userDatabase.left(userDatabase.size() - 4) + u'/';
  const QString cache = userFolder + QStringLiteral("skins/cache/");
  QDir dir(cache);
  for (const QString& name : dir.entryList({QStringLiteral("*.ccc")}, QDir::Files | QDir::Hidden))
    QFile::remove(dir.filePath(name));
  if (!dir.exists()) return;  // errors ignored: no cache folder, no marker
  const QByteArray stamp = GeneralDateTimeText(clock.Now()).toUtf8() + "\r\n";
  WriteFileAtomically(cache + QString::number(screenWidth) + QStringLiteral(".ccc"), stamp);
}

namespace {
// A file is looked at read-only first, so one that is not a user database
// (empty, damaged, someone else's) is left exactly as it was.
Result<std::shared_ptr<storage::Database>> OpenUserDatabase(const QString& path) {
  {
    auto look = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
    if (!look) return look.error();
    if (Status s = storage::CheckUserSchema(**look); !s) return s.error();
  }
  return storage::Database::Open(path);
}
}  // namespace

Status FixFathersDay(const QString& database) {
  namespace ev = storage::events;
  auto db = OpenUserDatabase(database);
  if (!db) return db.error();
  auto rows = (*db)->OpenTable(storage::SchemaName(ev::kTable),
                               QStringLiteral("\"%1\" = ? AND \"%2\" = ?")
                                   .arg(storage::SchemaName(ev::kType), storage::SchemaName(ev::kDescription)),
                               {storage::SchemaName(ev::kHolidayType), QStringLiteral("Father's Day")},
                               QStringLiteral("rowid"));
  if (!rows) return rows.error();
  if (rows->IsEmpty()) return MakeError(1, QStringLiteral("no \"Father's Day\" row"));
  rows->MoveFirst();
  if (Status s = rows->Edit(); !s) return s;
  if (Status s = rows->SetField(storage::SchemaName(ev::kTime), QStringLiteral("Day~3~Sun~Jun")); !s) return s;
  return rows->Update();
}

Status UpgradeSchema(const QString& database) {
  auto db = OpenUserDatabase(database);
  if (!db) return db.error();
  for (const QString& sql : SchemaStatements()) {
    // "Already there" is expected on every run after the first.
    [[maybe_unused]] const Status added = (*db)->Execute(sql);
  }
  if (Status s = storage::EnsureSettingsColumns(**db); !s) return s;
  if (Status s = sync::EnsureSyncTables(**db); !s) return s;
  return storage::EnsureUserIndexes(**db);
}

UpgradeReport RunUpgrade(const InstallPaths& paths, int screenWidth, const Clock& clock) {
  UpgradeReport report;
  const QStringList users = UserDatabaseFiles(paths);
  for (const QString& db : users) ResetGraphicsCache(db, screenWidth, clock);
  QStringList all = users;
  all << paths.TemplateDatabase();
  auto skip = [&](const QString& db, const Status& why) {
    report.skipped << QFileInfo(db).fileName() + QStringLiteral(": ") + why.error().message;
  };
  for (const QString& db : all)
    if (Status fixed = FixFathersDay(db); !fixed) skip(db, fixed);
  for (const QString& db : users) {
    if (Status upgraded = UpgradeSchema(db); !upgraded)
      skip(db, upgraded);
    else
      report.upgraded << db;
  }
  return report;
}

}  // namespace brindale
