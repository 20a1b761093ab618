#pragma once
// What the sync tests share, whichever server they run against: a user
// "ann" in a throw-away install, the password in a file, `brindale-cli
// sync`, the second clients that change the server's side, and both sides'
// events and contacts as lines to compare.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/dav_peer.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale::test {

inline const QString kSyncAccount = QStringLiteral("ann");
inline const QString kSyncPassword = QStringLiteral("s3cret:pw");

// "YYYY-MM-DD HH:MM" on this computer's wall clock of a time in `zone`.
inline QString WallClock(const char* when, const char* zone) {
  const QDateTime t = QDateTime::fromString(QString::fromLatin1(when), QStringLiteral("yyyy-MM-dd HH:mm"));
  return QDateTime(t.date(), t.time(), QTimeZone(zone)).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The summary line a sync prints for each collection.
inline QString SyncSummary(int sent, int received, int deletedHere, int deletedThere, int conflicts) {
  return QStringLiteral("Sent %1, received %2, deleted here %3, deleted on the server %4, conflicts %5")
      .arg(sent)
      .arg(received)
      .arg(deletedHere)
      .arg(deletedThere)
      .arg(conflicts);
}

template <typename Param>
class DavSyncTest : public ::testing::TestWithParam<Param> {
 protected:
  virtual const DavPeer& Server() const = 0;
  // Where the sync goes: the server, or a proxy in front of it (the second
  // clients go to the server itself).
  virtual QString SyncUrl() const { return Server().Url(); }

  void SetUp() override {
    ASSERT_TRUE(Server().Running()) << Server().Failure().toStdString();
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    ann_ = *db;
    ASSERT_TRUE(dir_.isValid());
    QFile file(PasswordFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSyncPassword.toUtf8() + "\n");
  }
  QString PasswordFile() const { return dir_.filePath("password"); }
  QStringList SyncArgs() const {
    return {"--user",          "ann",          "--server",  SyncUrl(),      "--account", kSyncAccount,
            "--password-file", PasswordFile(), "--install", install_.root()};
  }
  CliRun Sync(const QStringList& more = {}) const { return RunCli("sync", SyncArgs() + more); }
  // The summary lines of a sync: the calendar's, then the address book's.
  static QStringList Summaries(const CliRun& run) { return run.out.split('\n').filter(QRegularExpression("^Sent ")); }

  // Runs `script` of this folder against the server; its output's lines.
  QStringList Client(const char* script, const QStringList& args) const {
    return Python(script, QStringList{Server().Url(), kSyncAccount, kSyncPassword} + args);
  }
  static QStringList Python(const char* script, const QStringList& args) {
    QProcess python;
    python.start(
        "/usr/bin/python3",
        QStringList{QStringLiteral(BRINDALE_SOURCE_DIR "/tests/programs/sync_cli/") + QLatin1String(script)} + args);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << args.join(' ').toStdString() << ": "
                                    << python.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    return text.isEmpty() ? QStringList() : text.split('\n');
  }

  void Local(const QString& sql) { ASSERT_TRUE(ann_->Execute(sql).ok()) << sql.toStdString(); }

  // ---- events: every occurrence as "YYYY-MM-DD HH:MM subject", sorted ----
  QString SecondClient(const QStringList& args) const { return Client("second_client.py", args).join('\n'); }
  QStringList ServerEvents() const { return Client("second_client.py", {"list"}); }
  QStringList LocalEvents() const {
    const CliRun run =
        RunCli("events", {"--user", "ann", "--from", "2000-01-01", "--to", "2035-12-31", "--install", install_.root()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList lines = run.out.trimmed().replace('\t', ' ').split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
  }
  void AddEvent(const char* type, const QString& time, const QString& subject, int base = 0) {
    ASSERT_TRUE(ann_->Execute("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                              "BackColor, Icon, showoncalendar) VALUES (?, ?, ?, ' ', ?, 255, 1, ?, 1)",
                              {base, type, subject, time, QString(type) == "special" ? "cake.png" : "1"})
                    .ok());
  }

  // "Event 0" to "Event N-1" an hour apart; the first is synced alone, so the
  // calendar is there and the others go up one by one.
  void AddAfterACalendarIsThere(int events) {
    const auto add = [&](int i) {
      AddEvent("daily", QDateTime(QDate(2027, 1, 1), QTime(8, 0)).addSecs(3600 * i).toString("yyyy-MM-dd HH:mm:ss"),
               QStringLiteral("Event %1").arg(i));
    };
    add(0);
    ASSERT_EQ(Sync().exitCode, 0);
    ASSERT_TRUE(ann_->Begin().ok());
    for (int i = 1; i < events; ++i) add(i);
    ASSERT_TRUE(ann_->Commit().ok());
  }

  // ---- contacts: nick name, e-mail addresses and birthday, as "NICK|A,B|YYYY-MM-DD" ----
  QString ContactsClient(const QStringList& args) const { return Client("contacts_client.py", args).join('\n'); }
  QStringList ServerContacts() const { return Client("contacts_client.py", {"list"}); }
  QStringList LocalContacts() const {
    QStringList rows = RowTexts(
        *ann_,
        "SELECT display, rtrim(replace(coalesce(email, ''), '/', ','), ','), substr(coalesce(birthdate, ''), 1, 10) "
        "FROM tblAddresses");
    rows.sort();
    return rows;
  }
  void AddContact(const QString& display, const QString& emails, const QString& birthday = {}) {
    ASSERT_TRUE(ann_->Execute("INSERT INTO tblAddresses (display, email, birthdate, showbirthday) VALUES (?, ?, ?, ?)",
                              {display, emails, birthday.isEmpty() ? QVariant() : QVariant(birthday + " 00:00:00"),
                               !birthday.isEmpty()})
                    .ok());
  }

  TempInstall install_;
  QTemporaryDir dir_;
  std::shared_ptr<storage::Database> ann_;
};

}  // namespace brindale::test
