// brindale-cli add-event, events and delete-event as processes on a
// throw-away install: what they write is read back from the database.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/row_texts.h"
#include "support/scoped_time_zone.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// Each test gets a fresh install with user ann and an icons folder that holds an empty cake.png,
// which add-event accepts as an icon by bare name.
class EventsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    // The folder is made first because the file cannot be created in a missing folder. The
    // temporary QFile closes at once and leaves an empty file.
    QDir().mkpath(install_.paths().IconsFolder());
    QFile(install_.paths().IconsFolder() + "cake.png").open(QIODevice::WriteOnly);
  }
  // args is a copy, so appending --install does not change the caller's list.
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << "--install" << install_.root());
  }
  // add-event for ann with the arguments given after the user.
  CliRun Add(const QStringList& args) const { return Run("add-event", QStringList{"--user", "ann"} + args); }
  // Gives one text per non-holiday event in EventID order. The quotes test shows that columns are
  // joined with '|'.
  QStringList Rows(const char* columns = "\"Time\"") {
    return test::RowTexts(*db_, QStringLiteral("SELECT %1 FROM tblEvents WHERE type <> 'holiday' ORDER BY EventID")
                                    .arg(QLatin1String(columns)));
  }

  test::TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

TEST_F(EventsCli, AddEventSharesTheEditorsRulesAndRefusals) {
  // The name holds an apostrophe and double quotes, so this path must survive quoting on its way
  // into the Icon column.
  const QString picture = QDir(install_.root()).filePath("it's \"mine\".png");
  {
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the PNG signature bytes are written, and add-event accepts the file in the "browsed
    // picture" case.
    file.write("\x89PNG\r\n\x1a\n");
  }
  // exit is 0 on success, 1 when a value is refused and 2 when an argument is malformed. --count
  // is the number of repeats after the first row: weekly from 31 January with 3 gives 4 rows, and
  // monthly from 31 January moves to each month's last day (29 February 2004, 30 April). A count
  // of 0 or -2 adds only the first row.
  const struct {
    const char* name;
    QStringList args;
    int exit;
    QString err;        // a part of the error output
    QStringList times;  // the rows added, in order
  } cases[] = {
      {"weekly from 31 January",
       {"--type", "daily", "--when", "2005-01-31 10:00", "--subject", "Gym", "--repeat", "weekly", "--count", "3"},
       0,
       {},
       {"2005-01-31 10:00:00", "2005-02-07 10:00:00", "2005-02-14 10:00:00", "2005-02-21 10:00:00"}},
      {"monthly from 31 January",
       {"--type", "daily", "--when", "2004-01-31 23:59", "--subject", "Rent", "--repeat", "Monthly", "--count", "3"},
       0,
       {},
       {"2004-01-31 23:59:00", "2004-02-29 23:59:00", "2004-03-31 23:59:00", "2004-04-30 23:59:00"}},
      {"count 0",
       {"--type", "daily", "--when", "2004-03-01 00:00", "--subject", "A", "--repeat", "daily", "--count", "0"},
       0,
       {},
       {"2004-03-01 00:00:00"}},
      {"negative count",
       {"--type", "daily", "--when", "2004-03-01 12:00", "--subject", "A", "--repeat", "yearly", "--count", "-2"},
       0,
       {},
       {"2004-03-01 12:00:00"}},
      {"count not a number",
       {"--type", "daily", "--when", "2004-03-01 12:00", "--subject", "A", "--repeat", "daily", "--count", "many"},
       1,
       "Please enter a valid number in the repeat box to continue...",
       {}},
      {"count over the limit",
       {"--type", "daily", "--when", "2004-03-01 12:00", "--subject", "A", "--repeat", "hourly", "--count", "40000"},
       1,
       "Please enter a valid number in the repeat box to continue...",
       {}},
      {"blank subject",
       {"--type", "daily", "--when", "2004-03-01 12:00", "--subject", "  "},
       1,
       "You must enter some keywords for this event to proceed!",
       {}},
      {"subject of 255",
       {"--type", "daily", "--when", "2004-03-02 12:00", "--subject", QString(255, u's')},
       0,
       {},
       {"2004-03-02 12:00:00"}},
      {"subject of 256",
       {"--type", "daily", "--when", "2004-03-02 12:00", "--subject", QString(256, u's')},
       1,
       "at most 255 characters",
       {}},
      {"unknown type", {"--type", "holiday", "--when", "2004-03-01 12:00", "--subject", "A"}, 2, "--type", {}},
      {"loose time", {"--type", "daily", "--when", "2004-3-1 9:00", "--subject", "A"}, 2, "bad time", {}},
      {"no such day", {"--type", "daily", "--when", "2004-02-30 10:00", "--subject", "A"}, 2, "bad time", {}},
      {"before the calendar's years",
       {"--type", "daily", "--when", "1700-01-01 10:00", "--subject", "A"},
       2,
       "outside the years 1753 to 9999",
       {}},
      {"unknown repeat",
       {"--type", "daily", "--when", "2004-03-01 10:00", "--subject", "A", "--repeat", "fortnightly"},
       2,
       "--repeat",
       {}},
      {"icon on a daily event",
       {"--type", "daily", "--when", "2004-03-01 10:00", "--subject", "A", "--icon", "cake.png"},
       2,
       "--icon",
       {}},
      {"missing picture",
       {"--type", "special", "--when", "2004-03-01 10:00", "--subject", "A", "--icon", "gone.png"},
       1,
       "gone.png",
       {}},
      {"a file that is no picture",
       {"--type", "special", "--when", "2004-03-01 10:00", "--subject", "A", "--icon", "/etc/passwd"},
       1,
       "there is no picture file \"/etc/passwd\"",
       {}},
      {"icon from the folder",
       {"--type", "special", "--when", "2004-03-03 10:00", "--subject", "A", "--icon", "cake.png"},
       0,
       {},
       {"2004-03-03 10:00:00"}},
      {"browsed picture",
       {"--type", "special", "--when", "2004-03-04 10:00", "--subject", "B", "--icon", picture},
       0,
       {},
       {"2004-03-04 10:00:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are compared by position, so only rows added by this case count.
    const QStringList before = Rows();
    const CliRun run = Add(c.args);
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    // An empty expected part matches any error output.
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    const QStringList added = Rows().mid(before.size());
    EXPECT_EQ(added, c.times);
    // add-event prints one line per row it stores.
    EXPECT_EQ(run.out.count('\n'), c.times.size());
  }
  // An unknown user is refused with exit 1 before anything is stored.
  const CliRun nobody =
      Run("add-event", {"--user", "nobody", "--type", "daily", "--when", "2004-03-01 10:00", "--subject", "A"});
  EXPECT_EQ(nobody.exitCode, 1);
  EXPECT_TRUE(nobody.err.contains("unknown user"));
  // The last two Icon values come from the two accepted icon cases: cake.png by bare name, and the
  // browsed picture by the full path as given.
  const QStringList icons = Rows("Icon");
  EXPECT_EQ(icons.mid(icons.size() - 2), QStringList({"cake.png", picture}));
}

TEST_F(EventsCli, QuotesInEveryTextFieldAreStoredAsTheEditorStoresThem) {
  const CliRun run = Add({"--type", "daily", "--when", "2004-03-01 10:00", "--subject", R"(Bob's "big" day)",
                          "--details", "say \"cheese\"\nand 'smile'"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Each double quote is stored as two single quotes, while single quotes stay as they are, in
  // both description and details. A single event gets BaseID 0 and colours 1.
  EXPECT_EQ(Rows("description, details, BaseID, ForeColor, BackColor"),
            QStringList{"Bob's ''big'' day|say ''cheese''\nand 'smile'|0|1|1"});
  const CliRun listed = Run("events", {"--user", "ann", "--from", "2004-03-01", "--to", "2004-03-01"});
  // events lists the stored text, with the doubled quotes.
  EXPECT_EQ(listed.out, "2004-03-01 10:00\tBob's ''big'' day\n");
}

// Keywords are one line: a paste's control characters are not stored, and
// those an older file holds reach the terminal escaped, never raw.
TEST_F(EventsCli, ControlCharactersAreDroppedOnSaveAndEscapedWhenListed) {
  // BEL, ESC and DEL are dropped, while the CR LF pair becomes one space, which gives "end next".
  const CliRun run = Add({"--type", "daily", "--when", "2004-03-01 10:00", "--subject",
                          "Bell\aEsc\x1b[2J\x7f end\r\nnext"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(Rows("description"), QStringList{"BellEsc[2J end next"});
  // Inserted directly rather than through add-event, so the row keeps raw control characters.
  ASSERT_TRUE(db_->Execute("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, BackColor, "
                           "showoncalendar) VALUES ('daily', ?, ' ', '2004-03-01 11:00:00', 1, 1, 1)",
                           {QString("Old\x1b[31m\a") + QChar(0x202E) + "txet" + QChar(0x9B)})
                  .ok());
  const CliRun listed = Run("events", {"--user", "ann", "--from", "2004-03-01", "--to", "2004-03-01"});
  EXPECT_EQ(listed.out,
            "2004-03-01 10:00\tBellEsc[2J end next\n"
            "2004-03-01 11:00\tOld\\x1b[31m\\x07\\u202etxet\\x9b\n");
}

TEST_F(EventsCli, EventsListsEveryOccurrenceInTheRange) {
  // The tab in the subject is listed as a space. The daily series covers 30 and 31 March and 1 and
  // 2 April.
  ASSERT_EQ(Add({"--type", "daily", "--when", "2004-03-30 09:00", "--subject", "Tab\there", "--repeat", "daily",
                 "--count", "3"})
                .exitCode,
            0);
  ASSERT_EQ(
      Add({"--type", "special", "--when", "2004-03-31 08:00", "--subject", "Cake", "--icon", "cake.png"}).exitCode, 0);
  // An event on 9999-12-31, the last day the calendar accepts, checks the end of the range.
  ASSERT_EQ(Add({"--type", "daily", "--when", "9999-12-31 23:59", "--subject", "Last"}).exitCode, 0);
  // from and to are inclusive ISO days. Output is sorted by time, so Cake at 08:00 comes before
  // the series at 09:00 on 31 March. Refused ranges print nothing.
  const struct {
    const char* name;
    QStringList args;
    int exit;
    QString out;
  } cases[] = {
      {"a span across the month's end",
       {"--from", "2004-03-31", "--to", "2004-04-01"},
       0,
       "2004-03-31 08:00\tCake\n2004-03-31 09:00\tTab here\n2004-04-01 09:00\tTab here\n"},
      {"one day", {"--from", "2004-04-02", "--to", "2004-04-02"}, 0, "2004-04-02 09:00\tTab here\n"},
      {"nothing there", {"--from", "2004-05-01", "--to", "2004-05-31"}, 0, ""},
      {"the calendar's last day", {"--from", "9999-12-31", "--to", "9999-12-31"}, 0, "9999-12-31 23:59\tLast\n"},
      {"backwards", {"--from", "2004-04-02", "--to", "2004-04-01"}, 2, ""},
      {"a bad date", {"--from", "2004-04-31", "--to", "2004-05-01"}, 2, ""},
      {"no end", {"--from", "2004-04-01"}, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = Run("events", QStringList{"--user", "ann"} + c.args);
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
  }

  const CliRun json = Run("events", {"--user", "ann", "--from", "2004-03-31", "--to", "2004-03-31", "--json"});
  ASSERT_EQ(json.exitCode, 0);
  const QJsonArray events = QJsonDocument::fromJson(json.out.toUtf8()).object()["events"].toArray();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0].toObject()["icon"].toString(), "cake.png");
  EXPECT_EQ(events[1].toObject()["subject"].toString(), "Tab here");
  // series is the EventID of the series' first row, the first event this test added.
  EXPECT_EQ(events[1].toObject()["series"].toInt(), Rows("EventID").first().toInt());
  EXPECT_EQ(events[1].toObject()["foreColor"].toInt(), 1);
}

// Times are wall-clock times: a series through New York's spring gap keeps
// every clock time, whatever zone the command runs in.
TEST_F(EventsCli, TimesStayAsWrittenInEveryZone) {
  for (const char* zone : test::kZonesWithShifts) {
    SCOPED_TRACE(zone);
    test::ScopedTimeZone inZone(zone);
    // Rows from the previous zone are removed, so each zone starts empty.
    ASSERT_TRUE(db_->Execute("DELETE FROM tblEvents WHERE type <> 'holiday'").ok());
    // 01:30 plus two hourly repeats goes through 02:00 on 4 April 2004, and 02:30 must still be
    // stored and listed.
    const CliRun run = Add(
        {"--type", "daily", "--when", "2004-04-04 01:30", "--subject", "Log", "--repeat", "hourly", "--count", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Rows(), QStringList({"2004-04-04 01:30:00", "2004-04-04 02:30:00", "2004-04-04 03:30:00"}));
    const CliRun listed = Run("events", {"--user", "ann", "--from", "2004-04-04", "--to", "2004-04-04"});
    EXPECT_EQ(listed.out, "2004-04-04 01:30\tLog\n2004-04-04 02:30\tLog\n2004-04-04 03:30\tLog\n");
  }
}

TEST_F(EventsCli, DeleteEventTakesOneOrTheSeries) {
  // Weekly with count 3 stores four rows, ids[0] to ids[3]; Single becomes ids[4], five rows in
  // all.
  ASSERT_EQ(
      Add({"--type", "daily", "--when", "2004-03-01 09:00", "--subject", "Class", "--repeat", "weekly", "--count", "3"})
          .exitCode,
      0);
  ASSERT_EQ(Add({"--type", "daily", "--when", "2004-03-02 09:00", "--subject", "Single"}).exitCode, 0);
  const QStringList ids = Rows("EventID");
  // A holiday row from ann's database, used to show delete-event refuses it.
  const QString holiday = db_->Scalar("SELECT EventID FROM tblEvents WHERE type = 'holiday' LIMIT 1")->toString();
  // The cases run in order on the same rows, so left counts down. Deleting ids[1] leaves 4. Then
  // --series on ids[2] removes ids[0], ids[2] and ids[3], the rest of the series including a row
  // before ids[2], which leaves only Single.
  const struct {
    const char* name;
    QStringList args;
    int exit;
    QString out;
    int left;
  } cases[] = {
      {"a holiday is no event", {"--id", holiday}, 1, "", 5},
      {"no such event", {"--id", "99999"}, 1, "", 5},
      {"not a number", {"--id", "two"}, 2, "", 5},
      {"no id", {}, 2, "", 5},
      {"one occurrence", {"--id", ids[1]}, 0, "Deleted 1 event\n", 4},
      {"the rest of its series", {"--id", ids[2], "--series"}, 0, "Deleted 3 events\n", 1},
      {"--series on a single event", {"--id", ids[4], "--series"}, 0, "Deleted 1 event\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = Run("delete-event", QStringList{"--user", "ann"} + c.args);
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
    // Rows leaves out holidays, so the count covers only the events this test added.
    EXPECT_EQ(Rows().size(), c.left);
  }
}

}  // namespace
}  // namespace brindale
