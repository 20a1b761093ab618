// The copies kept without being asked (one a day, the last 7 days and 4
// weeks), and a kept copy chosen in a session put back at the next login.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/accounts/session.h"
#include "core/accounts/user_accounts.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/upgrade/automatic_backups.h"
#include "core/upgrade/restore_at_login.h"
#include "core/upgrade/schema_steps.h"
#include "support/fake_platform.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// ASSERT inside a void helper only returns from the helper, so a failure is recorded but the
// calling test keeps running.
void Execute(const QString& path, const QString& sql) {
  auto db = storage::Database::Open(path);
  ASSERT_TRUE(db.ok());
  ASSERT_TRUE((*db)->Execute(sql).ok()) << sql.toStdString();
}

// Holiday rows are left out so only inserted events compare. A file that will not open gives a
// single "unreadable" entry, so a broken copy shows up as a mismatch.
QStringList Events(const QString& path) {
  auto db = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
  if (!db) return {"unreadable"};
  return test::RowTexts(**db, "SELECT description FROM tblEvents WHERE type <> 'holiday' ORDER BY EventID");
}

// Files only, sorted by name, so the ISO dates and week numbers in backup names come out in time
// order.
QStringList Names(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Each test gets a new install with one password-protected user holding one "Dentist" event, and
// every copy is later checked for that event.
class AutomaticBackups : public ::testing::Test {
 protected:
  void SetUp() override {
    ann_ = install_.AddUser("Ann", "pw");
    folder_ = UserBackupsFolder(ann_);
    Execute(ann_, "INSERT INTO tblEvents (type, description, Time) VALUES ('daily', 'Dentist', '2026-12-14 09:00')");
  }
  test::TempInstall install_;
  QString ann_;
  QString folder_;
};

// Forty daily runs go from Monday 2 Nov 2026 (day 0) to Friday 11 Dec (day 39). The dailies kept
// are days 33 to 39, 5 to 11 Dec. The weeklies kept are ISO weeks 47 to 50, the last four, giving
// 7 + 4 = 11 files.
TEST_F(AutomaticBackups, KeepsTheLastSevenDaysAndFourWeeksOwnerOnly) {
  const QDate first(2026, 11, 2);  // a Monday, week 45
  for (int day = 0; day < 40; ++day) {
    auto taken = TakeDailyBackup(ann_, first.addDays(day));
    ASSERT_TRUE(taken.ok()) << taken.error().message.toStdString();
    EXPECT_EQ(*taken, DailyBackup::Taken);
  }
  // Repeating a date already backed up takes no copy and reports AlreadyTaken.
  EXPECT_EQ(*TakeDailyBackup(ann_, first.addDays(39)), DailyBackup::AlreadyTaken);

  QStringList daily;
  for (int day = 33; day < 40; ++day)
    daily << QStringLiteral("daily-%1.dat").arg(first.addDays(day).toString(Qt::ISODate));
  EXPECT_EQ(Names(folder_, "daily-*"), daily);
  EXPECT_EQ(Names(folder_, "weekly-*"),
            (QStringList{"weekly-2026-W47.dat", "weekly-2026-W48.dat", "weekly-2026-W49.dat", "weekly-2026-W50.dat"}));
  EXPECT_EQ(QDir(folder_).entryList(QDir::Files | QDir::Hidden).size(), 11) << "nothing but the copies";
  // 0x0077 covers Qt's read, write and execute flags for group and others, so the folder and every
  // copy must be owner-only.
  EXPECT_EQ(QFileInfo(folder_).permissions() & 0x0077, 0);
  for (const QString& name : Names(folder_, "*.dat")) {
    EXPECT_EQ(QFileInfo(folder_ + name).permissions() & 0x0077, 0) << name.toStdString();
    EXPECT_EQ(Events(folder_ + name), QStringList{"Dentist"}) << name.toStdString();
  }
  // The year's turn: week 53 of 2026 and week 1 of 2027 sort as they come.
  ASSERT_TRUE(TakeDailyBackup(ann_, QDate(2026, 12, 31)).ok());
  // 31 Dec 2026 is in ISO week 53 and 4 Jan 2027 in week 1 of 2027. With four weeklies kept, 47
  // and 48 drop out, and mid(2) skips 49 and 50.
  ASSERT_TRUE(TakeDailyBackup(ann_, QDate(2027, 1, 4)).ok());
  EXPECT_EQ(Names(folder_, "weekly-*").mid(2), (QStringList{"weekly-2026-W53.dat", "weekly-2027-W01.dat"}));
}

// The call still succeeds but reports TurnedOff, and no file appears in the backup folder.
TEST_F(AutomaticBackups, TurnedOffTakesNoCopy) {
  Execute(ann_, "UPDATE tblUserSettings SET AutoBackup = 0");
  EXPECT_EQ(*TakeDailyBackup(ann_, QDate(2026, 12, 14)), DailyBackup::TurnedOff);
  EXPECT_TRUE(Names(folder_, "*").isEmpty());
}

// Safe while another program writes: the copy holds what was committed, and
// sealed secrets stay as the database holds them.
TEST_F(AutomaticBackups, ACopyTakenDuringAWriteHoldsWhatWasCommitted) {
  // The sealed value is stored as opaque text, and the copy must hold exactly the same string.
  Execute(ann_, "INSERT INTO tblPasswords (passwordname, Password) VALUES ('Bank', 'sealed:AAAA')");
  auto writer = storage::Database::Open(ann_);
  ASSERT_TRUE(writer.ok());
  // BEGIN IMMEDIATE takes the write lock and the insert stays uncommitted while the backup runs.
  // The backup must neither fail nor include the half-written row.
  ASSERT_TRUE((*writer)->Execute("BEGIN IMMEDIATE").ok());
  ASSERT_TRUE((*writer)->Execute("INSERT INTO tblEvents (type, description) VALUES ('daily', 'Half-written')").ok());
  ASSERT_TRUE(TakeDailyBackup(ann_, QDate(2026, 12, 14)).ok());
  ASSERT_TRUE((*writer)->Execute("COMMIT").ok());

  const QString copy = folder_ + "daily-2026-12-14.dat";
  EXPECT_EQ(Events(copy), QStringList{"Dentist"});
  auto db = storage::Database::Open(copy, storage::Database::Mode::ReadOnly);
  ASSERT_TRUE(db.ok());
  EXPECT_EQ(test::RowTexts(**db, "SELECT passwordname, Password FROM tblPasswords"), QStringList{"Bank|sealed:AAAA"});
}

// A daily copy for 14 Dec also makes that week's weekly, week 51. A renamed copy is classed by its
// name prefix, and an unreadable file is still listed, with -1 events.
TEST_F(AutomaticBackups, ListsEachCopyWithItsKindAndEvents) {
  ASSERT_TRUE(TakeDailyBackup(ann_, QDate(2026, 12, 14)).ok());
  QFile(folder_ + "daily-2026-12-14.dat").copy(folder_ + "layout-version-0.dat");
  QFile broken(folder_ + "before-restore-20261201-100000-000.dat");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a database");
  broken.close();

  QStringList seen;
  for (const KeptCopy& copy : KeptCopies(ann_))
    seen << QStringLiteral("%1|%2|%3").arg(QFileInfo(copy.path).fileName(), BackupKindText(copy.kind)).arg(copy.events);
  seen.sort();
  EXPECT_EQ(seen, (QStringList{"before-restore-20261201-100000-000.dat|Before a restore|-1",
                               "daily-2026-12-14.dat|Daily copy|1", "layout-version-0.dat|Before an upgrade|1",
                               "weekly-2026-W51.dat|Weekly copy|1"}));
}

// A copy from 13 Dec still holding "Dentist" is kept, and then the event is deleted. A successful
// restore therefore shows as "Dentist" coming back.
class RestoreAtLogin : public AutomaticBackups {
 protected:
  RestoreAtLogin() : accounts_(install_.paths(), settings_keys::kDefaultAccountKey) {}
  void SetUp() override {
    AutomaticBackups::SetUp();
    ASSERT_TRUE(TakeDailyBackup(ann_, QDate(2026, 12, 13)).ok());
    copy_ = folder_ + "daily-2026-12-13.dat";
    Execute(ann_, "DELETE FROM tblEvents WHERE description = 'Dentist'");
  }
  // Runs one real login and keeps its restore notice. It waits for the session's background
  // backups before reading events, so the login's own daily copy is complete.
  QStringList LogIn() {
    test::FakeSound sound;
    Session session(accounts_, sound);
    auto started = session.StartSession("Ann", *accounts_.ReadAccount("Ann"));
    EXPECT_TRUE(started.ok());
    notice_ = session.TakeRestoreNotice();
    session.backups().Wait();
    return Events(ann_);
  }
  UserAccounts accounts_;
  QString copy_;
  std::optional<UserMessage> notice_;
};

TEST_F(RestoreAtLogin, AChosenCopyTakesThePlaceOfTheDatabaseAtTheNextLogin) {
  // Scheduling needs the account password; a wrong one leaves nothing scheduled.
  EXPECT_FALSE(ScheduleRestore(accounts_, "Ann", copy_, "wrong").ok());
  EXPECT_FALSE(ScheduledRestore(install_.paths(), "Ann"));
  ASSERT_TRUE(ScheduleRestore(accounts_, "Ann", copy_, "pw").ok());
  EXPECT_EQ(ScheduledRestore(install_.paths(), "Ann"), copy_);
  EXPECT_TRUE(Events(ann_).isEmpty()) << "nothing changes before the next login";

  EXPECT_EQ(LogIn(), QStringList{"Dentist"});
  ASSERT_TRUE(notice_);
  EXPECT_EQ(notice_->icon, UserMessage::Icon::Information);
  EXPECT_EQ(Names(folder_, "before-restore-*").size(), 1);
  // The login's own daily copy came after the restore.
  EXPECT_EQ(Events(folder_ + "daily-" + QDate::currentDate().toString(Qt::ISODate) + ".dat"), QStringList{"Dentist"});

  // A second login finds nothing pending: the events are unchanged and no notice is given.
  EXPECT_EQ(LogIn(), QStringList{"Dentist"});
  EXPECT_FALSE(notice_) << "a restore is carried out once";
}

// Naming another user's database is refused when scheduling. A note planted by hand, pointing out
// of the folder or at a missing file, is dropped at login with a Warning notice. The data is
// untouched and no before-restore copy is taken.
TEST_F(RestoreAtLogin, OnlyTheUsersOwnCopiesAreEverRestored) {
  const QString bob = install_.AddUser("Bob");
  EXPECT_FALSE(ScheduleRestore(accounts_, "Ann", bob, "pw").ok());
  // A note changed by hand to point anywhere else is forgotten, the data kept.
  for (const QString& planted : {QStringLiteral("../../Bob.dat"), QStringLiteral("nothing-there.dat")}) {
    // Written straight into the note file the login reads, which bypasses ScheduleRestore's
    // checks.
    QFile note(folder_ + ".restore-at-next-login");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(planted.toUtf8());
    note.close();
    EXPECT_TRUE(LogIn().isEmpty()) << planted.toStdString();
    ASSERT_TRUE(notice_);
    EXPECT_EQ(notice_->icon, UserMessage::Icon::Warning);
    EXPECT_FALSE(QFileInfo::exists(note.fileName()));
  }
  EXPECT_TRUE(Names(folder_, "before-restore-*").isEmpty());
}

}  // namespace
}  // namespace brindale
