/*
 * Runs RunUpgrade against a temporary install whose databases MakeOld has put back into an older
 * shape, with the clock pinned, and checks what the run leaves behind. It checks the restored
 * tables and columns, the corrected Father's Day holiday rule, and the marker file in the user's
 * cache folder. It also checks the report's upgraded and skipped lists. A second run, and a run
 * after an interrupted one, must leave a consistent database. Each helper opens the file afresh,
 * so every check reads what is on disk rather than a connection the upgrader held.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "core/upgrade/upgrade.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// Returns the Time rule of the holiday row described as Father's Day, or an empty string when
// Scalar reports failure.
QString FathersDayRule(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  // Binding the description as a parameter avoids the doubled quote that the literal SQL in
  // MakeOld needs for the apostrophe.
  auto rule = (*db)->Scalar(QStringLiteral("SELECT Time FROM tblEvents WHERE type = 'holiday' AND description = ?"),
                            {"Father's Day"});
  return rule.ok() ? rule->toString() : QString();
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  // A failed open yields a marker instead of an empty array, so it cannot pass for the zero-length
  // file the skip test expects.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A database as an older version left it: no expense or mileage tables, no
// survey columns, no indexes, and Father's Day on the wrong rule.
void MakeOld(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  // An ASSERT in a void helper only returns from the helper, so the calling test keeps running and
  // its later checks fail as well.
  ASSERT_TRUE(db.ok());
  for (const char* sql :
       {"DROP TABLE tblExpenses", "DROP TABLE tblMiles", "ALTER TABLE tblUserSettings DROP COLUMN AutoSurvey",
        "ALTER TABLE tblUserSettings DROP COLUMN DoneSurvey", "ALTER TABLE tblUserSettings DROP COLUMN PasswordKey",
        "ALTER TABLE tblUserSettings DROP COLUMN AnswerKey", "ALTER TABLE tblUserSettings DROP COLUMN SMTPSecurity",
        "ALTER TABLE tblUserSettings DROP COLUMN SMTPUser", "DROP INDEX idxEventsTypeTime",
        "UPDATE tblEvents SET Time = 'Day~2~Sun~Jun' WHERE description = 'Father''s Day'", "PRAGMA user_version = 0"})
    ASSERT_TRUE((*db)->Execute(QString::fromLatin1(sql)).ok()) << sql;
}

QString SchemaText(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  // Rows with NULL sql, such as SQLite's automatic indexes, are left out. Ordering by name makes
  // the text independent of the order in which objects were created.
  auto rows = (*db)->Query(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"));
  QStringList all;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) all << rows->Field(0).toString();
  // Joining every CREATE statement gives one string, so two schemas can be compared as a whole.
  return all.join(u'\n');
}

class UpgradeTest : public ::testing::Test {
 protected:
  test::TempInstall install;
  // Pinned to 1 June 2005, 10:00, so the cache marker's contents are predictable.
  FixedClock clock{QDateTime(QDate(2005, 6, 1), QTime(10, 0))};
};

TEST_F(UpgradeTest, BringsAnOldDatabaseUpToDateAndASecondRunChangesNothing) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  MakeOld(ann);
  // The template is aged too; this test checks only its holiday rule afterwards.
  MakeOld(install.paths().TemplateDatabase());
  const QString cache = install.paths().UserCacheFolder("Ann");
  QDir().mkpath(cache);
  // The files are created empty because only their names matter. Both .ccc files must go, 1600 as
  // well as 0105, while the .png stays.
  for (const char* old : {"0105.ccc", "1600.ccc", "keep.png"}) {
    QFile f(cache + QLatin1String(old));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  // The number passed here comes back as the marker's file name, 1024.ccc.
  EXPECT_TRUE(RunUpgrade(install.paths(), 1024, clock).complete());
  EXPECT_EQ(FathersDayRule(ann), QStringLiteral("Day~3~Sun~Jun"));
  EXPECT_EQ(FathersDayRule(install.paths().TemplateDatabase()), QStringLiteral("Day~3~Sun~Jun"));

  // QDir::Name sorts the listing, so the expected list is in alphabetical order.
  EXPECT_EQ(QDir(cache).entryList(QDir::Files, QDir::Name), (QStringList{"1024.ccc", "keep.png"}));
  QFile marker(cache + QStringLiteral("1024.ccc"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  // The pinned time is written as M/d/yyyy h:mm:ss AP and ended with CRLF.
  EXPECT_EQ(marker.readAll(), QByteArray("6/1/2005 10:00:00 AM\r\n"));
  auto db = storage::Database::Open(ann);
  ASSERT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("AutoSurvey")));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("PasswordKey")));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("AnswerKey")));
  for (const char* column : {"SMTPSecurity", "SMTPUser"})
    EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QLatin1String(column))) << column;
  // Every table and column MakeOld dropped is back; the sync tables and ContactID, which MakeOld
  // never touched, must also be present.
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblExpenses")));
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblMiles")));
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblSyncAccount")));
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblSyncItems")));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblAddresses"))->contains(QStringLiteral("ContactID")));
  // The insert names only Date and Amount, so it proves the recreated tblExpenses takes a row with
  // every other column left at its default.
  EXPECT_TRUE((*db)
                  ->Execute(QStringLiteral("INSERT INTO tblExpenses ([Date], Amount) VALUES (?, ?)"),
                            {QDateTime(QDate(2005, 6, 1), QTime()), 12.5})
                  .ok());

  const QString afterOne = SchemaText(ann);
  // The second run's report is ignored; only the schema text and the holiday rule must be
  // unchanged.
  RunUpgrade(install.paths(), 1024, clock);
  EXPECT_EQ(SchemaText(ann), afterOne);
  EXPECT_EQ(FathersDayRule(ann), QStringLiteral("Day~3~Sun~Jun"));
}

TEST_F(UpgradeTest, AnUpgraderKilledHalfWayFinishesOnTheNextRun) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  // After MakeOld, tblExpenses is recreated by hand, so the next run meets one new table already
  // present and must still add the rest.
  MakeOld(ann);
  {  // only the first statement made it before the kill
    // The braces end db's lifetime before RunUpgrade opens the same file.
    auto db = storage::Database::Open(ann);
    ASSERT_TRUE((*db)
                    ->Execute(QStringLiteral("CREATE TABLE tblExpenses (ExpenseID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                             "[Date] DATETIME, Category VARCHAR(200), Description TEXT, "
                                             "Amount CURRENCY, Method VARCHAR(200))"))
                    .ok());
  }
  const UpgradeReport report = RunUpgrade(install.paths(), 800, clock);
  EXPECT_TRUE(report.upgraded.contains(ann));
  auto db = storage::Database::Open(ann);
  // tblMiles and DoneSurvey are things the interrupted run never reached.
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblMiles")));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("DoneSurvey")));
}

TEST_F(UpgradeTest, DatabasesItCannotUseAreSkippedWithAReasonAndLeftUntouched) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  {
    auto db = storage::Database::Open(ann);
    // With the holiday row deleted and a same-named row of type 'event' added, the upgrader finds
    // no Father's Day holiday in Ann's file.
    ASSERT_TRUE((*db)->Execute(QStringLiteral("DELETE FROM tblEvents WHERE description = ?"), {"Father's Day"}).ok());
    // The user's own event of that name is no holiday to correct.
    ASSERT_TRUE((*db)
                    ->Execute(QStringLiteral("INSERT INTO tblEvents (type, description, Time) VALUES (?, ?, ?)"),
                              {"event", "Father's Day", "2026-06-21 12:00:00"})
                    .ok());
  }
  const QString foreign = install.paths().UserDatabase(QStringLiteral("foreign"));
  {  // someone else's SQLite file, in the default rollback-journal mode
    // journal_mode=DELETE means no write-ahead files remain beside this database once the
    // connection closes.
    auto db = storage::Database::Open(foreign, storage::Database::Mode::CreateNew);
    ASSERT_TRUE(
        (*db)->ExecuteScript(QStringLiteral("PRAGMA journal_mode=DELETE; CREATE TABLE notes (body TEXT);")).ok());
  }
  const struct {
    const char* name;
    QByteArray bytes;
  } unusable[] = {{"broken", QByteArray(4096, 'b')}, {"zero", QByteArray()}, {"foreign", Bytes(foreign)}};
  for (const auto& u : unusable) {
    QFile f(install.paths().UserDatabase(QLatin1String(u.name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(u.bytes);
  }

  // Ann is still upgraded while the three files beside her are skipped.
  const UpgradeReport report = RunUpgrade(install.paths(), 1280, clock);
  EXPECT_TRUE(report.upgraded.contains(ann));
  EXPECT_FALSE(report.complete());
  EXPECT_EQ(report.skipped.size(), 3);  // each unusable file; Ann's missing row is nothing to correct
  // The user's own event keeps its Time, because only the holiday row is corrected.
  EXPECT_EQ((*storage::Database::Open(ann))
                ->Scalar(QStringLiteral("SELECT Time FROM tblEvents WHERE type = 'event'"))
                ->toString(),
            QStringLiteral("2026-06-21 12:00:00"));
  for (const auto& u : unusable) {
    SCOPED_TRACE(u.name);
    const QString path = install.paths().UserDatabase(QLatin1String(u.name));
    // A skipped file must be byte-for-byte what was written before the run.
    EXPECT_EQ(Bytes(path), u.bytes);
    // Entries of DatabaseFiles after the first must not exist, so the upgrader left no journal
    // beside a file it refused.
    for (const QString& journal : storage::DatabaseFiles(path).mid(1)) EXPECT_FALSE(QFileInfo::exists(journal));
    // Each file is named in exactly one skip message, e.g. one containing "broken.dat: ".
    EXPECT_EQ(report.skipped.filter(QStringLiteral("%1.dat: ").arg(QLatin1String(u.name))).size(), 1);
  }
}

TEST_F(UpgradeTest, WithNoUsersOnlyTheTemplateIsFixed) {
  MakeOld(install.paths().TemplateDatabase());
  // Schema of the aged template, taken before the run.
  const QString before = SchemaText(install.paths().TemplateDatabase());
  const UpgradeReport report = RunUpgrade(install.paths(), 1024, clock);
  // With no user files, both report lists stay empty even though the template was changed.
  EXPECT_TRUE(report.upgraded.isEmpty());
  EXPECT_TRUE(report.skipped.isEmpty());
  EXPECT_EQ(FathersDayRule(install.paths().TemplateDatabase()), QStringLiteral("Day~3~Sun~Jun"));
  // Only the holiday rule is corrected in the template; the tables and columns MakeOld dropped
  // stay dropped.
  EXPECT_EQ(SchemaText(install.paths().TemplateDatabase()), before);  // structure of the template unchanged
}

}  // namespace
}  // namespace brindale
