#include "core/upgrade/upgrade.h"

#include <QDir>
#include <QFileInfo>

#include "core/storage/database.h"
#include "core/storage/schema.h"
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

bool FixFathersDay(const QString& database, QString* why) {
  auto db = storage::Database::Open(database);
  if (!db) {
    if (why) *why = db.error().message;
    return false;
  }
  auto rows = (*db)->OpenTable(QStringLiteral("tblEvents"), QStringLiteral("description = ?"),
                               {QStringLiteral("Father's Day")}, QStringLiteral("rowid"));
  if (!rows) {
    if (why) *why = rows.error().message;
    return false;
  }
  if (rows->IsEmpty()) {
    if (why) *why = QStringLiteral("no \"Father's Day\" row");
    return false;
  }
  rows->MoveFirst();
  rows->Edit();
  rows->SetField(QStringLiteral("Time"), QStringLiteral("Day~3~Sun~Jun"));
  if (Status s = rows->Update(); !s) {
    if (why) *why = s.error().message;
    return false;
  }
  return true;
}

void UpgradeSchema(const QString& database, QString* why) {
  auto db = storage::Database::Open(database);
  if (!db) {
    if (why) *why = db.error().message;
    return;
  }
  for (const QString& sql : SchemaStatements()) (*db)->Execute(sql);  // "already there" is expected
  storage::EnsureUserIndexes(**db);
}

UpgradeReport RunUpgrade(const InstallPaths& paths, int screenWidth, const Clock& clock) {
  UpgradeReport report;
  const QStringList users = UserDatabaseFiles(paths);
  for (const QString& db : users) ResetGraphicsCache(db, screenWidth, clock);
  QStringList all = users;
  all << paths.TemplateDatabase();
  for (const QString& db : all) {
    QString why;
    if (!FixFathersDay(db, &why)) report.skipped << QFileInfo(db).fileName() + QStringLiteral(": ") + why;
  }
  for (const QString& db : users) {
    QString why;
    UpgradeSchema(db, &why);
    if (why.isEmpty())
      report.upgraded << db;
    else
      report.skipped << QFileInfo(db).fileName() + QStringLiteral(": ") + why;
  }
  return report;
}

}  // namespace brindale
