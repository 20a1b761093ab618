/*
 * Runs the calendar commands of brindale-cli (holidays, month, week, day, render) as separate
 * processes against a throw-away install that has one user, ann, and checks their text output,
 * JSON output and errors. SetUp opens ann's database and keeps the handle, so a test can insert or
 * change rows with Run before it starts a command that reads the same file. With appends the
 * install folder to an argument list, and Json adds --json, requires exit code 0 and parses
 * standard output as one object. The error and damaged-database tests add further files in the
 * users folder beside ann's and compare exit codes, error prefixes and file bytes.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// The subcommand is the first of the arguments.
CliRun RunCli(QStringList args) {
  // args is taken by value, so takeFirst changes only this copy; for example {"holidays", "2008",
  // "--install", root} becomes the subcommand "holidays" and the arguments {"2008", "--install",
  // root}.
  const QString subcommand = args.takeFirst();
  return test::RunCli(subcommand, args);
}

class CalendarCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path from AddUser is opened as ann's database, and db_ keeps it open for the whole test
    // so rows written here are what the CLI processes read.
    auto db = storage::Database::Open(install_.AddUser("ann"));
    // The assertion stops SetUp before the result is dereferenced when opening fails.
    ASSERT_TRUE(db.ok());
    db_ = *db;
  }
  // Any SQL error fails the test. params bind to ? placeholders in order, which lets the line-end
  // test store names holding newlines and tabs without quoting them in SQL.
  void Run(const char* sql, const QVariantList& params = {}) {
    ASSERT_TRUE(db_->Execute(QString::fromUtf8(sql), params).ok());
  }
  // The install option always goes after the test's own arguments. Error cases that pass their own
  // --install build their lists without this helper.
  QStringList With(QStringList args) const { return args << "--install" << install_.root(); }
  QJsonObject Json(const QStringList& args) {
    // --json comes last. If the output is not valid JSON, object() returns an empty object, so the
    // later field checks fail instead of crashing.
    const CliRun run = RunCli(With(args) << "--json");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
  }

  // Declared before db_, so db_ is destroyed first and the database handle is released before
  // install_ is destroyed.
  test::TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

TEST_F(CalendarCli, HolidaysOfAYearInDateOrder) {
  // No --user here: the holidays come from the install alone. The "missing template" error case
  // below shows that this command needs the install's database.
  const CliRun fromTemplate = RunCli(With({"holidays", "2008"}));
  ASSERT_EQ(fromTemplate.exitCode, 0) << fromTemplate.err.toStdString();
  // SkipEmptyParts drops the empty piece after the final newline, so the size counts holiday lines
  // only.
  const QStringList lines = fromTemplate.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 28);
  EXPECT_EQ(lines.first(), "2008-01-01\tNew Year's Day");
  EXPECT_TRUE(lines.contains("2008-01-20\tInauguration Day"));
  EXPECT_TRUE(lines.contains("2008-03-23\tEaster Sunday"));
  EXPECT_TRUE(lines.contains("2008-11-04\tElection Day"));
  EXPECT_EQ(lines.last(), "2008-12-31\tNew Year's Eve");
  // YYYY-MM-DD dates sort as strings in calendar order, so an unchanged list after sort() proves
  // the output was in date order.
  QStringList sorted = lines;
  sorted.sort();
  EXPECT_EQ(sorted, lines);

  // A user's own rows count, shown or not; rules the program does not know
  // give nothing.
  Run("UPDATE tblEvents SET showoncalendar = 0 WHERE description = 'Halloween'");
  Run("INSERT INTO tblEvents (type, description, \"Time\", Icon) VALUES ('holiday', 'Pi Day', 'Date~03/14', 'star.png')");
  Run("INSERT INTO tblEvents (type, description, \"Time\", Icon) VALUES ('holiday', 'Odd', 'Lunar~5', 'star.png')");
  // The upper-case "ANN" still finds ann's database.
  const CliRun user = RunCli(With({"holidays", "2005", "--user", "ANN"}));
  ASSERT_EQ(user.exitCode, 0) << user.err.toStdString();
  EXPECT_TRUE(user.out.contains("2005-10-31\tHalloween\n"));
  // Pi Day, fixed at 03/14, must come directly before St. Patrick's Day on 03/17. This shows that
  // user rows are merged into date order rather than appended.
  EXPECT_TRUE(user.out.contains("2005-03-14\tPi Day\n2005-03-17\tSt. Patrick's Day\n"));
  EXPECT_FALSE(user.out.contains("Odd"));
  EXPECT_FALSE(user.out.contains("Election"));
}

TEST_F(CalendarCli, MonthJsonHoldsEveryCellAndRegion) {
  // A daily event on 15 March 2004 at 09:00 with ForeColor 255 and BackColor 1 supplies the label
  // checked below. The journal row on the same date supplies the journal count and icon.
  Run("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, BackColor, showoncalendar) "
      "VALUES ('daily', 'Staff meeting', ' ', '2004-03-15 09:00:00', 255, 1, 1)");
  Run("INSERT INTO tblJournal (\"Date\", description) VALUES ('2004-03-15 00:00:00', 'x')");
  // The model echoes the requested layout width back as "layout".
  const QJsonObject month = Json({"month", "2004-03", "--user", "ann", "--layout", "800"});
  EXPECT_EQ(month["month"].toString(), "2004-03");
  EXPECT_EQ(month["layout"].toInt(), 800);
  const QJsonArray cells = month["cells"].toArray();
  ASSERT_EQ(cells.size(), 37);
  // 1 March 2004 is a Monday, so cell 0 (Sunday) has no date. cells[n] then holds day n, and its
  // "index" field counts from 1: cells[15] is the 15th with index 16.
  EXPECT_TRUE(cells[0].toObject()["date"].isNull());
  const QJsonObject c15 = cells[15].toObject();
  EXPECT_EQ(c15["index"].toInt(), 16);
  EXPECT_EQ(c15["date"].toString(), "2004-03-15");
  EXPECT_EQ(c15["width"].toInt(), 107);
  EXPECT_EQ(c15["journalCount"].toInt(), 1);
  EXPECT_EQ(c15["alarmCount"].toInt(), 0);
  EXPECT_EQ(c15["reminderCount"].toInt(), 0);
  EXPECT_EQ(c15["icons"].toArray()[0].toObject()["role"].toString(), "journal");
  const QJsonObject label = c15["labels"].toArray()[0].toObject();
  // Only the start of the label is compared; on failure the whole text is printed.
  EXPECT_TRUE(label["text"].toString().startsWith("9:00 AM Staff")) << label["text"].toString().toStdString();
  EXPECT_EQ(label["foreColor"].toInt(), 255);
  EXPECT_EQ(label["backColor"].toInt(), 1);

  const QJsonArray regions = month["regions"].toArray();
  ASSERT_FALSE(regions.isEmpty());
  const QJsonObject first = regions[0].toObject();
  // The full key set is checked on the first region only.
  for (const char* key : {"x", "y", "width", "height", "kind", "key", "tooltip", "borderWidth"})
    EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["kind"].toString(), "journal");
  // Region keys write dates as month/day/year without leading zeros, unlike the ISO dates of the
  // cells.
  EXPECT_EQ(first["key"].toString(), "3/15/2004");
  EXPECT_TRUE(regions.last().toObject()["kind"].toString().startsWith("WeekView - "));
}

TEST_F(CalendarCli, TextCalendarsAndWeekAndDayJson) {
  Run("INSERT INTO tblEvents (type, description, details, \"Time\", Icon, showoncalendar) "
      "VALUES ('special', 'Dentist', ' ', '2004-03-17 14:30:00', 'doctor.png', 1)");
  // Without --json, month prints a text grid followed by a listing per day.
  const CliRun month = RunCli(With({"month", "2004-03", "--user", "ann"}));
  ASSERT_EQ(month.exitCode, 0) << month.err.toStdString();
  // The weekday row uses four columns per day, and 1 March sits under Mo after one empty Sunday
  // column.
  EXPECT_TRUE(month.out.startsWith("         March 2004\n Su  Mo  Tu  We  Th  Fr  Sa\n      1   2   3   4   5   6\n"))
      << month.out.toStdString();
  // A day that has an event shows an asterisk after its number in the grid.
  EXPECT_TRUE(month.out.contains(" 17*")) << month.out.toStdString();
  // In each day's listing holidays come first, then events. '*' marks this 'special' event, while
  // the daily events in the line-end test below get '-'.
  EXPECT_TRUE(month.out.contains("Wed Mar 17\n  holiday: St. Patrick's Day\n  * 2:30 PM Dentist\n"))
      << month.out.toStdString();

  const CliRun day = RunCli(With({"day", "2004-03-17", "--user", "ann"}));
  ASSERT_EQ(day.exitCode, 0) << day.err.toStdString();
  // day prints the same body lines as the month listing, under a title with the full weekday and
  // month name.
  EXPECT_EQ(day.out, "Wednesday March 17, 2004\n  holiday: St. Patrick's Day\n  * 2:30 PM Dentist\n");

  const QJsonObject week = Json({"week", "2004-03-17", "--user", "ann"});
  // Weeks start on Sunday: Wednesday 17 March 2004 gives weekStart 14 March, and the event lands
  // in cells[3].
  EXPECT_EQ(week["weekStart"].toString(), "2004-03-14");
  ASSERT_EQ(week["cells"].toArray().size(), 7);
  EXPECT_EQ(week["cells"].toArray()[3].toObject()["specialItems"].toArray()[0].toObject()["text"].toString(),
            "2:30 PM Dentist");
  const QJsonObject dayJson = Json({"day", "2004-03-17", "--user", "ann"});
  EXPECT_EQ(dayJson["title"].toString(), "Wednesday March 17, 2004");
  EXPECT_EQ(dayJson["regions"].toArray().size(), 2);
}

// Names and captions holding line ends or tabs cannot forge lines of the
// line-oriented outputs: they show as spaces there (JSON escapes them).
TEST_F(CalendarCli, LineEndsInNamesShowAsSpacesInTextOutput) {
  // The name is bound as a parameter, so its newline and tab reach the row unchanged.
  Run("INSERT INTO tblEvents (type, description, \"Time\", Icon) VALUES ('holiday', ?, 'Date~03/14', 'star.png')",
      {"Pi Day\n2005-12-25\tForged"});
  Run("INSERT INTO tblEvents (type, description, details, \"Time\", showoncalendar) "
      "VALUES ('daily', ?, ' ', '2005-03-14 09:00:00', 1)",
      {"Bake\r\n  - 10:00 AM forged\ttoo"});
  const CliRun holidays = RunCli(With({"holidays", "2005", "--user", "ann"}));
  ASSERT_EQ(holidays.exitCode, 0) << holidays.err.toStdString();
  // The newline and tab each became one space, so the whole name stays on the Pi Day line.
  EXPECT_TRUE(holidays.out.contains("2005-03-14\tPi Day 2005-12-25 Forged\n")) << holidays.out.toStdString();
  EXPECT_FALSE(holidays.out.contains("\n2005-12-25\tForged"));

  // In the daily event "\r\n" counts as one line end and becomes a single space: "Bake" + " " + "
  // - 10:00 AM forged" + " " + "too".
  const QString day =
      "Monday March 14, 2005\n  holiday: Pi Day 2005-12-25 Forged\n  - 9:00 AM Bake   - 10:00 AM forged too\n";
  const CliRun dayText = RunCli(With({"day", "2005-03-14", "--user", "ann"}));
  EXPECT_EQ(dayText.out, day);
  const CliRun month = RunCli(With({"month", "2005-03", "--user", "ann"}));
  // mid() drops the day's title line. month and week print their own day headings but the same
  // body lines, which must match.
  EXPECT_TRUE(month.out.contains(day.mid(day.indexOf('\n') + 1))) << month.out.toStdString();
  const CliRun week = RunCli(With({"week", "2005-03-14", "--user", "ann"}));
  EXPECT_TRUE(week.out.contains(day.mid(day.indexOf('\n') + 1))) << week.out.toStdString();
}

TEST_F(CalendarCli, ErrorsSayWhatIsWrong) {
  // bob's file is 4096 'x' bytes, so a user named bob exists but his file cannot be read as a
  // database.
  QFile garbage(install_.paths().UserDatabase("bob"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(4096, 'x'));
  garbage.close();
  // nowhere is never created; noData is an existing folder that holds no template database.
  const QString nowhere = install_.root() + "no-such-folder";
  const QString noData = install_.paths().UsersFolder();
  // exitCode is 1 when the arguments are well formed but the work cannot be done (unknown user,
  // damaged file, missing install) and 2 when the arguments themselves are wrong. err is a prefix
  // of the expected error text.
  const struct {
    const char* name;
    QStringList args;
    bool withInstall;
    int exitCode;
    const char* err;
  } cases[] = {
      {"unknown user", {"month", "2004-03", "--user", "zoe"}, true, 1, "month: unknown user \"zoe\""},
      {"name leaving users/", {"day", "2004-03-01", "--user", "../ann"}, true, 1, "day: unknown user \"../ann\""},
      {"no user given", {"week", "2004-03-01"}, true, 2, "week: --user NAME is required"},
      {"bad day", {"day", "2004-02-30", "--user", "ann"}, true, 2, "day: bad date \"2004-02-30\""},
      {"bad day form", {"week", "3/1/2004", "--user", "ann"}, true, 2, "week: bad date \"3/1/2004\""},
      {"bad month", {"month", "2004-13", "--user", "ann"}, true, 2, "month: bad month \"2004-13\""},
      {"bad layout", {"month", "2004-03", "--user", "ann", "--layout", "1152"}, true, 2, "month: --layout takes"},
      {"bad year", {"holidays", "20x5"}, true, 2, "holidays: bad year \"20x5\""},
      {"year before 1753", {"holidays", "1752"}, true, 2, "holidays: \"1752\" is outside the years 1753 to 9999"},
      {"week in year 1",
       {"week", "0001-01-01", "--user", "ann"},
       true,
       2,
       "week: \"0001-01-01\" is outside the years 1753 to 9999"},
      {"month in year 1101", {"month", "1101-01", "--user", "ann"}, true, 2, "month: \"1101-01\" is outside"},
      {"day before 1753", {"day", "1752-12-31", "--user", "ann"}, true, 2, "day: \"1752-12-31\" is outside"},
      {"picture before 1753",
       {"render", "1700-01", "--user", "ann", "--out", "x.png"},
       true,
       2,
       "render: \"1700-01\" is outside"},
      {"two dates", {"day", "2004-03-01", "2004-03-02", "--user", "ann"}, true, 2, "day: expected a date"},
      {"unknown option",
       {"day", "2004-03-01", "--user", "ann", "--colour"},
       true,
       2,
       "day: unexpected argument --colour"},
      {"damaged database", {"month", "2004-03", "--user", "bob"}, true, 1, "month: The file"},
      {"missing template", {"holidays", "2005", "--install", noData}, false, 1, "holidays: missing database"},
      {"no install folder",
       {"holidays", "2005", "--install", nowhere},
       false,
       1,
       "holidays: there is no install folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases that carry their own --install skip With, so the option is not given twice.
    const CliRun run = RunCli(c.withInstall ? With(c.args) : c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    // A failing command must print nothing to standard output.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

// Commands that only read report a file that is no user database and leave
// it byte for byte as it was, without journals beside it.
TEST_F(CalendarCli, ReadingCommandsNeverChangeADamagedDatabase) {
  const QString foreign = install_.paths().UserDatabase("foreign");
  {  // someone else's SQLite file, in the default rollback-journal mode
    // The block closes this handle before any command runs, so only the commands can touch the
    // file afterwards.
    auto db = storage::Database::Open(foreign, storage::Database::Mode::CreateNew);
    ASSERT_TRUE((*db)->ExecuteScript("PRAGMA journal_mode=DELETE; CREATE TABLE notes (body TEXT);").ok());
  }
  // zero is a user database file of zero bytes.
  QFile zero(install_.paths().UserDatabase("zero"));
  ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
  zero.close();
  // render must not create this picture when it refuses the database.
  const QString out = install_.root() + "month.png";
  for (const char* user : {"zero", "foreign"}) {
    const QString path = install_.paths().UserDatabase(user);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes before any command runs, compared after each one.
    const QByteArray before = file.readAll();
    file.close();
    for (const QStringList& command : {QStringList{"month", "2004-03"}, QStringList{"holidays", "2004"},
                                       QStringList{"render", "2004-03", "--out", out}}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(command[0], user).toStdString());
      const CliRun run = RunCli(With(command) << "--user" << user);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.err.contains(QStringLiteral("\"%1\" is not a Brindale database or is damaged").arg(path)))
          << run.err.toStdString();
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), before);
      file.close();
      // Every file DatabaseFiles lists after the first must still be absent after the refused
      // read.
      for (const QString& journal : storage::DatabaseFiles(path).mid(1)) EXPECT_FALSE(QFile::exists(journal));
      EXPECT_FALSE(QFile::exists(out));
    }
  }
}

}  // namespace
}  // namespace brindale
