/*
 * Exercises the storage layer against copies of the shipped template database. It covers opening,
 * the schema the template holds, editable table record sets and read-only query sets, the
 * contains_text search function and the wall-clock form in which times are stored. Each test works
 * on its own copy in a temporary folder made by OpenCopyOfTemplate. The locking and concurrency
 * tests open a second connection, one through the plain sqlite3 interface and one in a forked
 * process.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/storage/schema.h"
#include "support/scoped_time_zone.h"
#include "support/temp_install.h"

namespace brindale::storage {
namespace {

// Copies the shared template into dir as user.dat and makes it owner read-write so tests can
// change it. After a failed open it returns null, with the failure already recorded by
// EXPECT_TRUE.
std::shared_ptr<Database> OpenCopyOfTemplate(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("user.dat"));
  QFile::copy(test::SharedTemplatePath(), path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  auto db = Database::Open(path);
  EXPECT_TRUE(db.ok());
  return db.ok() ? *db : nullptr;
}

TEST(Database, RefusesMissingAndForeignFilesWithoutCrashing) {
  QTemporaryDir dir;
  auto missing = Database::Open(dir.filePath(QStringLiteral("nobody.dat")));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().code, kDbCannotOpen);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nobody.dat"))));  // opening never creates

  const QString garbage = dir.filePath(QStringLiteral("garbage.dat"));
  QFile f(garbage);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 8192 bytes of one repeated value hold no database header, so Open must report kDbNotADatabase
  // instead of accepting the file or crashing.
  f.write(QByteArray(8192, '\x5a'));
  f.close();
  auto notDb = Database::Open(garbage);
  ASSERT_FALSE(notDb.ok());
  EXPECT_EQ(notDb.error().code, kDbNotADatabase);
}

TEST(Database, TemplateHasEveryTableAndColumnOfTheSchema) {
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  for (const TableDef& table : UserTables()) {
    // Each schema table's columns are compared in order, with the table looked up by its
    // upper-case name. tblAddresses also carries a trailing ContactID column.
    auto columns = db->Columns(QString::fromLatin1(table.name).toUpper());  // names ignore case
    ASSERT_TRUE(columns.ok()) << table.name;
    QStringList expected;
    for (const ColumnDef& c : table.columns) expected << QLatin1String(c.name);
    // The sync's layout step gives each address its server card's number.
    if (QLatin1String(table.name) == QLatin1String("tblAddresses")) expected << QStringLiteral("ContactID");
    EXPECT_EQ(*columns, expected) << table.name;
  }
  // The template ships with no user settings rows but with events; Father's Day stores its rule
  // text in Time instead of a date.
  auto settings = db->Scalar(QStringLiteral("SELECT count(*) FROM tblUserSettings"));
  EXPECT_EQ(settings->toInt(), 0);
  auto fathers = db->Scalar(QStringLiteral("SELECT Time FROM tblEvents WHERE description = ?"), {"Father's Day"});
  EXPECT_EQ(fathers->toString(), QStringLiteral("Day~3~Sun~Jun"));
}

TEST(RecordSet, AddEditDeleteByFieldNamesInAnyCase) {
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  auto alarms = db->OpenTable(QStringLiteral("tblalarms"));
  ASSERT_TRUE(alarms.ok());
  EXPECT_EQ(alarms->RecordCount(), 0);
  EXPECT_TRUE(alarms->Eof());

  // Text that would break a query built by joining strings is just text here.
  const QString hostile = QStringLiteral("Bob's \"party\"'); DROP TABLE tblAlarms; --");
  // Field names are given in mixed case throughout, and every step's Status is checked.
  ASSERT_TRUE(alarms->AddNew().ok());
  ASSERT_TRUE(alarms->SetField(QStringLiteral("Subject"), hostile).ok());
  ASSERT_TRUE(alarms->SetField(QStringLiteral("DeliverTime"), QDateTime(QDate(2004, 3, 1), QTime(7, 30))).ok());
  ASSERT_TRUE(alarms->Update().ok());
  const qint64 id = alarms->Field(QStringLiteral("AlarmID")).toLongLong();  // the counter, at once
  EXPECT_GT(id, 0);
  EXPECT_EQ(alarms->Field(QStringLiteral("delivered")), QVariant(false));  // column default
  EXPECT_EQ(alarms->Field(QStringLiteral("BaseID")).toInt(), 0);

  // The hostile text is passed as a bound parameter and must match exactly one row.
  auto found = db->OpenTable(QStringLiteral("tblAlarms"), QStringLiteral("subject = ?"), {hostile});
  ASSERT_EQ(found->RecordCount(), 1);
  EXPECT_EQ(found->Field(QStringLiteral("alarmid")).toLongLong(), id);
  // Read back as the wall-clock time it was written as.
  EXPECT_EQ(found->Field(QStringLiteral("delivertime")).toDateTime(),
            FloatingDateTime(QDate(2004, 3, 1), QTime(7, 30)));
  EXPECT_FALSE(found->Field(QStringLiteral("details")).isValid());  // unset reads as null

  // Edit then Update writes the change back, which is seen here through a separate Scalar query.
  ASSERT_TRUE(found->Edit().ok());
  ASSERT_TRUE(found->SetField(QStringLiteral("DELIVERED"), true).ok());
  ASSERT_TRUE(found->Update().ok());
  EXPECT_EQ(db->Scalar(QStringLiteral("SELECT delivered FROM tblAlarms"))->toInt(), 1);

  // An unknown column fails with kDbNoSuchColumn. After Delete the set is at its end and the table
  // is empty again.
  EXPECT_EQ(found->SetField(QStringLiteral("nosuch"), 1).error().code, kDbNoSuchColumn);
  ASSERT_TRUE(found->Delete().ok());
  EXPECT_TRUE(found->Eof());
  EXPECT_EQ(db->Scalar(QStringLiteral("SELECT count(*) FROM tblAlarms"))->toInt(), 0);
}

TEST(RecordSet, QuerySetsAreReadOnlyAndUnknownTablesFail) {
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  // The template holds more than 20 holiday rows. A Query set refuses AddNew with kDbReadOnlySet,
  // and an unknown table fails with kDbNoSuchTable.
  auto holidays = db->Query(QStringLiteral("SELECT * FROM tblEvents WHERE type = ? ORDER BY description"), {"holiday"});
  ASSERT_TRUE(holidays.ok());
  EXPECT_GT(holidays->RecordCount(), 20);
  EXPECT_EQ(holidays->AddNew().error().code, kDbReadOnlySet);
  EXPECT_EQ(db->OpenTable(QStringLiteral("tblNothing")).error().code, kDbNoSuchTable);
  EXPECT_FALSE(db->Execute(QStringLiteral("SELECT * FROM tblNothing")).ok());
}

// Stored times are wall-clock times: what was written reads back, in every
// zone, including times a zone skips (spring gap) or repeats (autumn
// overlap), and the serial day numbers stay the calendar's arithmetic.
// A search's comparison: the part as plain text anywhere in the text,
// letter case aside, whatever characters either holds.
TEST(Database, ContainsTextTakesThePartLiterally) {
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  ASSERT_TRUE(db);
  // The cases show that % and _ are no wildcards (e_a does not match Xa) and that an empty part
  // matches anything. Case folding covers letters such as Ä and Ü, but accents are kept (ë is not
  // e), and quote characters are ordinary text.
  const struct {
    QString text, part;
    int found;
  } cases[] = {
      {"Call the DENTIST", "dentist", 1},
      {"100% done", "0%", 1},
      {"file_a", "E_A", 1},
      {"fileXa", "e_a", 0},
      {"ab", "abc", 0},
      {"abc", "", 1},
      {"Ärger im Büro", "BÜRO", 1},
      {"Ärger", "ärg", 1},
      {"Zoë", "zoe", 0},
      {"plain ascii", "ë", 0},
      {"say ''hi''", "''HI''", 1},
  };
  for (const auto& c : cases) {
    const auto found = db->Scalar(QStringLiteral("SELECT contains_text(?, ?)"), {c.text, c.part});
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->toInt(), c.found) << c.text.toStdString() << " / " << c.part.toStdString();
  }
  // A NULL text yields 0, not NULL.
  EXPECT_EQ(db->Scalar(QStringLiteral("SELECT contains_text(NULL, 'a')"))->toInt(), 0);
}

// Stored times read back by the quick path and by the general one alike.
TEST(DbDateTime, StoredFormReadsAsTheGeneralParserReadsIt) {
  EXPECT_EQ(FromDbText(QStringLiteral("2026-03-15 21:30:05")), FloatingDateTime(QDate(2026, 3, 15), QTime(21, 30, 5)));
  // Surrounding spaces are trimmed. Each bad row breaks one field: February 30, month 13, hour 24,
  // minute 60, a letter in the day or a sign before the year.
  EXPECT_EQ(FromDbText(QStringLiteral(" 2026-03-15 21:30:05 ")),
            FloatingDateTime(QDate(2026, 3, 15), QTime(21, 30, 5)));
  for (const char* bad : {"2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-03-15 24:00:00", "2026-03-15 10:60:00",
                          "2026-03-1x 10:00:00", "+026-03-15 10:00:00"})
    EXPECT_FALSE(FromDbText(QString::fromLatin1(bad)).isValid()) << bad;
}

TEST(DbDateTime, WallClockTimesSurviveEveryZone) {
  const struct {
    const char* text;
    double serial;
  } rows[] = {
      {"1899-12-30 00:00:00", 0.0},
      {"1900-01-01 00:00:00", 2.0},
      {"1980-01-01 00:00:00", 29221.0},
      {"2004-03-01 12:00:00", 38047.5},
      {"2004-03-01 18:00:00", 38047.75},
      {"2004-04-04 02:30:00", 38081.0 + 2.5 / 24},   // skipped in New York
      {"2004-10-31 01:30:00", 38291.0 + 1.5 / 24},   // twice in New York and London
      {"2004-03-28 01:30:00", 38074.0 + 1.5 / 24},   // skipped in London, twice on Lord Howe
      {"2004-10-31 02:15:00", 38291.0 + 2.25 / 24},  // skipped on Lord Howe
  };
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  for (const char* zone : test::kZonesWithShifts) {
    test::ScopedTimeZone inZone(zone);
    if (QByteArray(zone) == "America/New_York") {  // the zone is in force
      ASSERT_FALSE(QDateTime(QDate(2004, 4, 4), QTime(2, 30)).isValid());
    }
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(zone) + " " + r.text);
      const QDateTime read = FromDbText(QString::fromLatin1(r.text));
      ASSERT_TRUE(read.isValid());
      EXPECT_EQ(ToDbText(read), r.text);
      EXPECT_DOUBLE_EQ(SerialDayNumber(read), r.serial);
      EXPECT_EQ(FromSerialDayNumber(r.serial), read);
      // A local time from elsewhere is written as its clock shows it.
      const QDateTime local(read.date(), read.time());
      EXPECT_EQ(ToDbText(local), r.text);

      // The table is emptied each time so the Query reads only the row just inserted. The three
      // columns must give back the same time, the same text, and through cdbl the same serial
      // number.
      ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM tblJournal")).ok());
      const QString insert = QStringLiteral("INSERT INTO tblJournal (\"Date\", description) VALUES (?, 'x')");
      ASSERT_TRUE(db->Execute(insert, {local}).ok());
      auto stored =
          db->Query(QStringLiteral("SELECT \"Date\", CAST(\"Date\" AS TEXT), cdbl(\"Date\") FROM tblJournal"));
      ASSERT_TRUE(stored.ok());
      EXPECT_EQ(stored->Field(0).toDateTime(), read);
      EXPECT_EQ(stored->Field(1).toString(), r.text);
      EXPECT_DOUBLE_EQ(stored->Field(2).toDouble(), r.serial);
    }
  }
  // Non-date text and hour 25 are invalid. A date alone means midnight, a T separator without
  // seconds is accepted, and an invalid time is written as an empty string.
  EXPECT_FALSE(FromDbText(QStringLiteral("Day~3~Sun~Jun")).isValid());
  EXPECT_FALSE(FromDbText(QStringLiteral("2004-03-01 25:00:00")).isValid());
  EXPECT_EQ(FromDbText(QStringLiteral("2004-03-01")), FloatingDateTime(QDate(2004, 3, 1), QTime(0, 0)));
  EXPECT_EQ(FromDbText(QStringLiteral("2004-03-01T10:15")), FloatingDateTime(QDate(2004, 3, 1), QTime(10, 15)));
  EXPECT_EQ(ToDbText(QDateTime()), QString());
}

TEST(Database, LockedDatabaseIsAnErrorNotAHang) {
  QTemporaryDir dir;
  auto db = OpenCopyOfTemplate(dir);
  // A second connection holds an exclusive transaction, so with a 50 ms busy timeout the write
  // must fail as kDbBusy instead of waiting. The same insert succeeds once the other connection
  // rolls back.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(db->path()).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  db->SetBusyTimeout(50);
  const Status s = db->Execute(QStringLiteral("INSERT INTO tblMonthNotes (Month, notes) VALUES (?, ?)"), {"0304", "x"});
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().code, kDbBusy);
  sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(
      db->Execute(QStringLiteral("INSERT INTO tblMonthNotes (Month, notes) VALUES (?, ?)"), {"0304", "x"}).ok());
}

// The main program and the alarm clock write one user database at once.
TEST(Database, TwoProcessesWritingAtOnceLoseNothing) {
  QTemporaryDir dir;
  // Only the path is kept, so the template copy's connection is closed before fork, and each
  // process then opens its own Database.
  const QString path = OpenCopyOfTemplate(dir)->path();
  constexpr int kEach = 1000;
  auto writer = [&](const char* who) {
    auto db = Database::Open(path);
    if (!db) return false;
    for (int i = 0; i < kEach; ++i) {
      if (!(*db)->Execute(QStringLiteral("INSERT INTO tblAlarms (User, subject) VALUES (?, ?)"),
                          {QString::fromLatin1(who), i}))
        return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child exits with 0 only if all 1000 of its inserts worked. Afterwards, 2000 rows with 2000
  // distinct alarm ids show that no insert was lost or shared a row.
  if (child == 0) _exit(writer("tocsin") ? 0 : 1);
  const bool parentOk = writer("brindale");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(parentOk);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto db = Database::Open(path);
  EXPECT_EQ((*db)->Scalar(QStringLiteral("SELECT count(*) FROM tblAlarms"))->toInt(), 2 * kEach);
  EXPECT_EQ((*db)->Scalar(QStringLiteral("SELECT count(DISTINCT alarmid) FROM tblAlarms"))->toInt(), 2 * kEach);
}

}  // namespace
}  // namespace brindale::storage
