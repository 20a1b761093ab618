// brindale-cli add-alarm, alarms, add-reminder and reminders as processes on
// a throw-away install: the windows' refusals, and what they write read
// back from the database.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/row_texts.h"
#include "support/temp_install.h"
#include "support/wave_bytes.h"

namespace brindale {
namespace {

using test::CliRun;

// Each test gets its own install with user Ann, a database opened on it, and sound files to point
// alarms at.
class AlarmsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser("Ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    // chimes.wav is the only file in the sounds folder, so it is what an alarm with no --sound
    // gets.
    ASSERT_TRUE(test::WriteFile(install_.paths().SoundsFolder() + "chimes.wav", test::ShortWave()));
    ASSERT_TRUE(test::WriteFile(install_.root() + "mine/song.wav", test::ShortWave()));
    // A .wav name with text inside, for the refusal of a file that is not a sound.
    ASSERT_TRUE(test::WriteFile(install_.root() + "mine/notes.wav", "not a sound"));
  }
  // Every run has --install appended, so the command works on this throw-away install and not on a
  // real one.
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << "--install" << install_.root());
  }
  // The expected strings show each row's columns joined by '|'.
  QStringList Rows(const QString& sql) { return test::RowTexts(*db_, sql); }

  test::TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

// Exit code 1 marks the window's own refusals, and 2 marks a command line that cannot be read,
// such as a loose time, a missing --subject or an unknown option.
TEST_F(AlarmsCli, AddAlarmSharesTheWindowsRulesAndRefusals) {
  const QString song = install_.root() + "mine/song.wav";
  const struct {
    const char* name;
    QStringList args;
    int exit;
    QString err;  // a part of the error output
    QStringList rows;
  } cases[] = {
      {"the library's first sound",
       {"--when", "2099-05-01 07:30", "--subject", "Wake \"up\""},
       0,
       {},
       {"2099-05-01 07:30:00|Ann|Wake ''up''||chimes.wav"}},
      {"noon and a text",
       {"--when", "2099-05-01 12:00", "--subject", "Lunch", "--text", "50% off", "--sound", "chimes.wav"},
       0,
       {},
       {"2099-05-01 12:00:00|Ann|Lunch|50% off|chimes.wav"}},
      {"a wave file of one's own",
       {"--when", "2099-05-02 00:05", "--subject", "", "--sound", song},
       0,
       {},
       {"2099-05-02 00:05:00|Ann|||" + song}},
      {"back in time",
       {"--when", "2001-01-01 10:00", "--subject", "Old"},
       1,
       "Unfortunately Brindale cannot send alarms back in time...",
       {}},
      {"not a sound",
       {"--when", "2099-05-01 10:00", "--subject", "A", "--sound", install_.root() + "mine/notes.wav"},
       1,
       "not a sound Brindale can play",
       {}},
      {"no such sound", {"--when", "2099-05-01 10:00", "--subject", "A", "--sound", "gong.wav"}, 1, "gong.wav", {}},
      {"loose time", {"--when", "2099-5-1 9:00", "--subject", "A"}, 2, "bad time", {}},
      {"no subject", {"--when", "2099-05-01 10:00"}, 2, "--subject", {}},
      {"an unknown option", {"--when", "2099-05-01 10:00", "--subject", "A", "--repeat", "daily"}, 2, "--repeat", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The row count before the run lets only the rows this run added be compared, so a refusal
    // must add none.
    const QStringList before = Rows("SELECT alarmid FROM tblAlarms");
    // The user is given as "ann" but stored as "Ann", so the user is looked up without regard to
    // case.
    const CliRun run = Run("add-alarm", QStringList{"--user", "ann"} + c.args);
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    const QStringList rows = Rows(
        "SELECT delivertime || '', \"User\", subject, details, ifnull(alarmsound, '') FROM tblAlarms ORDER BY alarmid");
    EXPECT_EQ(rows.mid(before.size()), c.rows);
    // Standard output has one line per alarm written: one on success and none on a refusal.
    EXPECT_EQ(run.out.count('\n'), c.rows.size());
  }
  const CliRun listed = Run("alarms", {"--user", "Ann"});
  EXPECT_EQ(listed.exitCode, 0);
  // The listing is ordered by time with tab-separated columns; the third alarm's subject is empty.
  EXPECT_EQ(listed.out, "2099-05-01 07:30\tWake ''up''\n2099-05-01 12:00\tLunch\n2099-05-02 00:05\t\n");
  const CliRun json = Run("alarms", {"--user", "Ann", "--json"});
  const QJsonArray all = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all[1].toObject()["text"].toString(), "50% off");
  EXPECT_EQ(all[2].toObject()["sound"].toString(), song);
  EXPECT_FALSE(all[0].toObject()["delivered"].toBool());
  // An unknown user is a refusal, exit 1, rather than a usage error.
  EXPECT_EQ(Run("alarms", {"--user", "nobody"}).exitCode, 1);
}

TEST_F(AlarmsCli, AddReminderWritesARowPerSendTimeStillAhead) {
  const struct {
    const char* name;
    QStringList args;
    int exit;
    QString err;
    // The last column is 1 when the row's BaseID equals the smallest reminderid, so every row of
    // one reminder points at the first.
    QStringList rows;  // delivertime|eventname|Recipients|BaseID is the first's
  } cases[] = {
      {"at the event by default",
       {"--when", "2099-06-10 18:00", "--to", "bob@x.example", "--subject", "Recital", "--event", "School"},
       0,
       {},
       {"2099-06-10 18:00:00|School|bob@x.example|1"}},
      {"two times, one address twice",
       {"--when", "2099-06-10 18:00", "--to", "bob@x.example, BOB@x.example,carl@y.example", "--subject", "S", "--send",
        "7d,1h"},
       0,
       {},
       {"2099-06-03 18:00:00||bob@x.example,carl@y.example|1", "2099-06-10 17:00:00||bob@x.example,carl@y.example|1"}},
      {"not an address",
       {"--when", "2099-06-10 18:00", "--to", "bob@home", "--subject", "S"},
       1,
       "That is not a valid email address...",
       {}},
      {"a line break inside an address",
       {"--when", "2099-06-10 18:00", "--to", "bob@x.example\r\nRCPT TO:<eve@y.example>", "--subject", "S"},
       1,
       "That is not a valid email address...",
       {}},
      {"a bracket and a separator make a second recipient",
       {"--when", "2099-06-10 18:00", "--to", "x@example.org>; y@evil", "--subject", "S"},
       1,
       "That is not a valid email address...",
       {}},
      {"back in time",
       {"--when", "2001-06-10 18:00", "--to", "bob@x.example", "--subject", "S"},
       1,
       "Unfortunately Brindale cannot send reminders back in time...",
       {}},
      {"no addresses",
       {"--when", "2099-06-10 18:00", "--to", ",", "--subject", "S"},
       1,
       "You must select at least one recipient for this reminder",
       {}},
      {"an unknown send time",
       {"--when", "2099-06-10 18:00", "--to", "bob@x.example", "--subject", "S", "--send", "5d"},
       2,
       "--send",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the table each time keeps reminderid ordering and the BaseID check about this
    // case's rows alone.
    ASSERT_TRUE(db_->Execute("DELETE FROM tblReminders").ok());
    const CliRun run = Run("add-reminder", QStringList{"--user", "Ann"} + c.args);
    EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    EXPECT_EQ(Rows("SELECT delivertime || '', eventname, Recipients, BaseID = (SELECT min(reminderid) FROM "
                   "tblReminders) FROM tblReminders ORDER BY reminderid"),
              c.rows);
  }
  // now,24h writes two rows. The listing's second line is the one 24 hours before the event.
  ASSERT_EQ(Run("add-reminder", {"--user", "Ann", "--when", "2099-06-10 18:00", "--to", "bob@x.example", "--subject",
                                 "Tab\there", "--send", "now,24h"})
                .exitCode,
            0);
  const CliRun listed = Run("reminders", {"--user", "Ann"});
  EXPECT_EQ(listed.exitCode, 0);
  const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  // Columns are send time, event name (empty here), subject and recipients. The tab in the subject
  // is shown as a space so the tab-separated columns stay intact.
  EXPECT_EQ(lines[1], "2099-06-09 18:00\t\tTab here\tbob@x.example");
  const QJsonArray json = QJsonDocument::fromJson(Run("reminders", {"--user", "Ann", "--json"}).out.toUtf8()).array();
  ASSERT_EQ(json.size(), 2);
  EXPECT_EQ(json[1].toObject()["to"].toArray().first().toString(), "bob@x.example");
  // eventTime is the event's own time, not the row's send time.
  EXPECT_EQ(json[1].toObject()["eventTime"].toString(), "2099-06-10 18:00");
}

// The window's "No SMTP Server" warning: the reminder is saved all the same.
TEST_F(AlarmsCli, AddReminderWarnsWithoutAMailServerAndSavesAllTheSame) {
  const QString warning = QStringLiteral(
      "add-reminder: Your reminder has been saved, but no SMTP server is set up yet, so Brindale cannot send it: "
      "unless one is set up before then, it will be listed as undeliverable at its time.\n");
  const struct {
    const char* server;  // null: none set
    QString err;
  } cases[] = {{nullptr, warning}, {"  ", warning}, {"none", warning}, {"mail.example", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server ? c.server : "(null)");
    ASSERT_TRUE(db_->Execute("DELETE FROM tblReminders").ok());
    ASSERT_TRUE(
        db_->Execute("UPDATE tblUserSettings SET SMTPServer = ?", {c.server ? QVariant(c.server) : QVariant()}).ok());
    const CliRun run =
        Run("add-reminder", {"--user", "Ann", "--when", "2099-06-10 18:00", "--to", "bob@x.example", "--subject", "S"});
    EXPECT_EQ(run.exitCode, 0);
    // Compared in full, so with a server set the error output must be empty.
    EXPECT_EQ(run.err, c.err);
    // The reminder row is written whether or not the warning was given.
    EXPECT_EQ(Rows("SELECT subject FROM tblReminders"), QStringList{"S"});
  }
}

}  // namespace
}  // namespace brindale
