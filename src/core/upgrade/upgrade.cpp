#include "core/upgrade/upgrade.h"

#include <QDir>
#include <QFileInfo>

#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "core/upgrade/schema_steps.h"
#include "core/util/date_text.h"
#include "core/util/file_helpers.h"

namespace brindale {

// Hidden and System entries are included so no .dat file is missed. Only plain files are listed,
// each given as a full path inside the users folder.
QStringList UserDatabaseFiles(const InstallPaths& paths) {
  QDir users(paths.UsersFolder());
  QStringList files;
  for (const QString& name : users.entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden | QDir::System))
    files << users.filePath(name);
  return files;
}

void ResetGraphicsCache(const QString& userDatabase, int screenWidth, const Clock& clock) {
  // Drops the last four characters, the ".dat" that UserDatabaseFiles matched, so users/ann.dat
  // becomes users/ann/.
  const QString userFolder = userDatabase.left(userDatabase.size() - 4) + u'/';
  const QString cache = userFolder + QStringLiteral("skins/cache/");
  QDir dir(cache);
  for (const QString& name : dir.entryList({QStringLiteral("*.ccc")}, QDir::Files | QDir::Hidden))
    QFile::remove(dir.filePath(name));
  if (!dir.exists()) return;  // errors ignored: no cache folder, no marker
  const QByteArray stamp = GeneralDateTimeText(clock.Now()).toUtf8() + "\r\n";
  // With a width of 1024 this writes skins/cache/1024.ccc holding a line such as "3/1/2004 9:30:00
  // AM" and CRLF. It comes after the removals, so the loop does not delete it.
  WriteFileAtomically(cache + QString::number(screenWidth) + QStringLiteral(".ccc"), stamp);
}

namespace {

// The template is no user's database: it keeps its layout and only its
// Father's Day row is corrected. Looked at read-only first, so a file that is
// not ours is left exactly as it was.
Result<std::shared_ptr<storage::Database>> OpenTemplate(const QString& path) {
  {
    auto look = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
    if (!look) return look.error();
    if (Status s = storage::CheckUserSchema(**look); !s) return s.error();
  }
  // The read-only connection has already ended with the block above, before the file is opened
  // again for writing.
  return storage::Database::Open(path);
}

// Gives true when it rewrote a row, false when no holiday of that name exists, and an error when
// the query or the write fails. Only rows of the holiday type match.
Result<bool> SetFathersDayRule(storage::Database& db) {
  namespace ev = storage::events;
  auto rows =
      db.OpenTable(storage::SchemaName(ev::kTable),
                   QStringLiteral("\"%1\" = ? AND \"%2\" = ?")
                       .arg(storage::SchemaName(ev::kType), storage::SchemaName(ev::kDescription)),
                   {storage::SchemaName(ev::kHolidayType), QStringLiteral("Father's Day")}, QStringLiteral("rowid"));
  if (!rows) return rows.error();
  if (rows->IsEmpty()) return false;
  // Rows are ordered by rowid, so only the oldest match is changed and any later duplicate stays
  // as it was.
  rows->MoveFirst();
  if (Status s = rows->Edit(); !s) return s.error();
  if (Status s = rows->SetField(storage::SchemaName(ev::kTime), QStringLiteral("Day~3~Sun~Jun")); !s) return s.error();
  if (Status s = rows->Update(); !s) return s.error();
  return true;
}

}  // namespace

Status FixFathersDay(storage::Database& db) {
  // A user who deleted the holiday has nothing to correct.
  auto fixed = SetFathersDayRule(db);
  // A false result, meaning no such row, still counts as success here.
  return fixed ? Status::Ok() : Status(fixed.error());
}

Status FixFathersDay(const QString& database) {
  auto db = OpenTemplate(database);
  if (!db) return db.error();
  auto fixed = SetFathersDayRule(**db);
  if (!fixed) return fixed.error();
  // The template must have the row, so false becomes error code 1.
  return *fixed ? Status::Ok() : MakeError(1, QStringLiteral("no \"Father's Day\" row"));
}

Status UpgradeSchema(const QString& database) {
  // The opened database is dropped at once, because the opening is what upgrades it.
  auto db = OpenUserDatabase(database);
  return db ? Status::Ok() : Status(db.error());
}

UpgradeReport RunUpgrade(const InstallPaths& paths, int screenWidth, const Clock& clock) {
  UpgradeReport report;
  const QStringList users = UserDatabaseFiles(paths);
  // Caches are reset for every listed user before any database is touched, including users whose
  // upgrade later fails.
  for (const QString& db : users) ResetGraphicsCache(db, screenWidth, clock);
  auto skip = [&](const QString& db, const Status& why) {
    // Skipped lines name only the file, while upgraded keeps full paths.
    report.skipped << QFileInfo(db).fileName() + QStringLiteral(": ") + why.error().message;
  };
  // A failed template fix is reported, and the user databases are still upgraded.
  if (Status fixed = FixFathersDay(paths.TemplateDatabase()); !fixed) skip(paths.TemplateDatabase(), fixed);
  for (const QString& db : users) {
    if (Status upgraded = UpgradeSchema(db); !upgraded)
      skip(db, upgraded);
    else
      report.upgraded << db;
  }
  return report;
}

}  // namespace brindale
