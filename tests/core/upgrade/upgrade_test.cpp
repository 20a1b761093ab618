#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "core/upgrade/upgrade.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

QString FathersDayRule(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  auto rule = (*db)->Scalar(QStringLiteral("SELECT Time FROM tblEvents WHERE description = ?"), {"Father's Day"});
  return rule.ok() ? rule->toString() : QString();
}

// A database as an older version left it: no expense or mileage tables, no
// survey columns, no indexes, and Father's Day on the wrong rule.
void MakeOld(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  ASSERT_TRUE(db.ok());
  for (const char* sql : {"DROP TABLE tblExpenses", "DROP TABLE tblMiles",
                          "ALTER TABLE tblUserSettings DROP COLUMN AutoSurvey",
                          "ALTER TABLE tblUserSettings DROP COLUMN DoneSurvey", "DROP INDEX idxEventsTypeTime",
                          "UPDATE tblEvents SET Time = 'Day~2~Sun~Jun' WHERE description = 'Father''s Day'"})
    ASSERT_TRUE((*db)->Execute(QString::fromLatin1(sql)).ok()) << sql;
}

QString SchemaText(const QString& dbPath) {
  auto db = storage::Database::Open(dbPath);
  auto rows = (*db)->Query(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY name"));
  QStringList all;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) all << rows->Field(0).toString();
  return all.join(u'\n');
}

class UpgradeTest : public ::testing::Test {
 protected:
  test::TempInstall install;
  FixedClock clock{QDateTime(QDate(2005, 6, 1), QTime(10, 0))};
};

TEST_F(UpgradeTest, BringsAnOldDatabaseUpToDateAndASecondRunChangesNothing) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  MakeOld(ann);
  MakeOld(install.paths().TemplateDatabase());
  const QString cache = install.paths().UserCacheFolder("Ann");
  QDir().mkpath(cache);
  for (const char* old : {"0105.ccc", "1600.ccc", "keep.png"}) {
    QFile f(cache + QLatin1String(old));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  RunUpgrade(install.paths(), 1024, clock);
  EXPECT_EQ(FathersDayRule(ann), QStringLiteral("Day~3~Sun~Jun"));
  EXPECT_EQ(FathersDayRule(install.paths().TemplateDatabase()), QStringLiteral("Day~3~Sun~Jun"));
  EXPECT_EQ(QDir(cache).entryList(QDir::Files, QDir::Name), (QStringList{"1024.ccc", "keep.png"}));
  QFile marker(cache + QStringLiteral("1024.ccc"));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), QByteArray("6/1/2005 10:00:00 AM\r\n"));
  auto db = storage::Database::Open(ann);
  ASSERT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("AutoSurvey")));
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblExpenses")));
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblMiles")));
  EXPECT_TRUE((*db)->Execute(QStringLiteral("INSERT INTO tblExpenses ([Date], Amount) VALUES (?, ?)"),
                             {QDateTime(QDate(2005, 6, 1), QTime()), 12.5}).ok());

  const QString afterOne = SchemaText(ann);
  RunUpgrade(install.paths(), 1024, clock);
  EXPECT_EQ(SchemaText(ann), afterOne);
  EXPECT_EQ(FathersDayRule(ann), QStringLiteral("Day~3~Sun~Jun"));
}

TEST_F(UpgradeTest, AnUpgraderKilledHalfWayFinishesOnTheNextRun) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  MakeOld(ann);
  {  // only the first statement made it before the kill
    auto db = storage::Database::Open(ann);
    ASSERT_TRUE((*db)->Execute(QStringLiteral("CREATE TABLE tblExpenses (ExpenseID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                              "[Date] DATETIME, Category VARCHAR(200), Description TEXT, "
                                              "Amount CURRENCY, Method VARCHAR(200))")).ok());
  }
  const UpgradeReport report = RunUpgrade(install.paths(), 800, clock);
  EXPECT_TRUE(report.upgraded.contains(ann));
  auto db = storage::Database::Open(ann);
  EXPECT_TRUE((*db)->HasTable(QStringLiteral("tblMiles")));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("DoneSurvey")));
}

TEST_F(UpgradeTest, DatabasesItCannotUseAreSkippedWithAReason) {
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  {
    auto db = storage::Database::Open(ann);
    ASSERT_TRUE((*db)->Execute(QStringLiteral("DELETE FROM tblEvents WHERE description = ?"), {"Father's Day"}).ok());
  }
  QFile broken(install.paths().UserDatabase(QStringLiteral("Broken")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(QByteArray(4096, 'b'));
  broken.close();

  const UpgradeReport report = RunUpgrade(install.paths(), 1280, clock);
  EXPECT_TRUE(report.upgraded.contains(ann));
  ASSERT_EQ(report.skipped.size(), 3);  // Ann's missing row; Broken twice
  EXPECT_TRUE(report.skipped[0].startsWith(QStringLiteral("Ann.dat: no \"Father's Day\" row")) ||
              report.skipped[1].startsWith(QStringLiteral("Ann.dat: no \"Father's Day\" row")));
  QFile again(broken.fileName());
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), QByteArray(4096, 'b'));  // untouched
}

TEST_F(UpgradeTest, WithNoUsersOnlyTheTemplateIsFixed) {
  MakeOld(install.paths().TemplateDatabase());
  const QString before = SchemaText(install.paths().TemplateDatabase());
  const UpgradeReport report = RunUpgrade(install.paths(), 1024, clock);
  EXPECT_TRUE(report.upgraded.isEmpty());
  EXPECT_TRUE(report.skipped.isEmpty());
  EXPECT_EQ(FathersDayRule(install.paths().TemplateDatabase()), QStringLiteral("Day~3~Sun~Jun"));
  EXPECT_EQ(SchemaText(install.paths().TemplateDatabase()), before);  // structure of the template unchanged
}

}  // namespace
}  // namespace brindale
