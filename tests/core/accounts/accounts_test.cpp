/*
 * Tests the account layer: the RC4 cipher, the enciphered account file with its line format and
 * text encodings, and user creation with its refusals and rollback. It also covers taking over a
 * stale lock, deleting a user, and starting and ending a session. The UserAccounts tests share a
 * fixture holding a temporary install and a clock fixed at 1 March 2004 9:30, which is passed to
 * both UserAccounts and Session. That way stored login times can be compared exactly.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "core/accounts/account_file.h"
#include "core/accounts/rc4.h"
#include "core/accounts/session.h"
#include "core/accounts/user_accounts.h"
#include "core/secrets/verifier.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// The wall-clock reading of a local time, as the database gives it back.
QDateTime WallClock(const QDateTime& local) { return storage::FloatingDateTime(local.date(), local.time()); }

// Turns a hex literal into the raw bytes it spells.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

TEST(Rc4, MatchesTheStandardKeystream) {
  struct Row {
    const char* key;
    const char* plain;
    const char* cipherHex;
  };
  const Row rows[] = {
      {"Key", "Plaintext", "bbf316e8d940af0ad3"},
      {"Wiki", "pedia", "1021bf0420"},
      {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
  };
  // RC4 is its own inverse under the same key, so each row is checked in both directions.
  for (const Row& r : rows) {
    EXPECT_EQ(Rc4(r.plain, r.key), Hex(r.cipherHex)) << r.key;
    EXPECT_EQ(Rc4(Hex(r.cipherHex), r.key), QByteArray(r.plain)) << r.key;
  }
}

TEST(AccountFile, IsEncipheredOnDiskAndReadsBackInMemory) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Ann.cli"));
  const AccountFile account{true, QStringLiteral("pa ss"), QStringLiteral("3/1/2004 9:30:00 AM"), QStringLiteral("Pet"),
                            QStringLiteral(" Rex ")};
  ASSERT_TRUE(WriteAccountFile(path, account, "tormvale").ok());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray onDisk = f.readAll();
  // The plaintext is five CRLF-ended lines: the password flag as "1", the password, the last
  // login, the question and the answer. Spaces inside the fields are kept as they are.
  EXPECT_EQ(onDisk, Rc4("1\r\npa ss\r\n3/1/2004 9:30:00 AM\r\nPet\r\n Rex \r\n", "tormvale"));
  EXPECT_FALSE(onDisk.contains("pa ss"));
  // Nothing but the enciphered file was written.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ann.cli")});

  auto read = ReadAccountFile(path, "tormvale");
  ASSERT_TRUE(read.ok());
  EXPECT_TRUE(read->requiresPassword);
  EXPECT_EQ(read->password, QStringLiteral("pa ss"));
  EXPECT_EQ(read->answer, QStringLiteral(" Rex "));
}

TEST(AccountFile, TextBeyondLatin1IsKeptAndLatin1FilesStayByteForByte) {
  struct Row {
    const char* name;
    QString text;
    QByteArray onDisk;
  };
  // The third row's Latin-1 characters happen to form valid UTF-8 bytes on disk, yet they must
  // read back as the Latin-1 text. So valid UTF-8 alone does not decide how a file is read.
  const Row rows[] = {
      {"Latin-1, as files were always written", QStringLiteral("Gr\u00fc\u00dfe \u00e9"),
       QByteArray("Gr\xfc\xdf"
                  "e \xe9")},
      {"beyond Latin-1, in UTF-8", QStringLiteral("\u65e5\u672c\u8a9e"),
       QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e")},
      {"Latin-1 that is also valid UTF-8", QStringLiteral("\u00c3\u00a9"), QByteArray("\xc3\xa9")},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Kei.cli"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The same text goes into the password, question and answer, so each of the three fields is
    // checked for the same encoding.
    ASSERT_TRUE(WriteAccountFile(path, {false, r.text, "d", r.text, r.text}, "tormvale").ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves each line's '\r' in place, and lines[1] is the password line.
    const QList<QByteArray> lines = Rc4(f.readAll(), "tormvale").split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], r.onDisk + "\r");
    auto read = ReadAccountFile(path, "tormvale");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->password, r.text);
    EXPECT_EQ(read->question, r.text);
    EXPECT_EQ(read->answer, r.text);
  }
}

TEST(AccountFile, DamagedFilesAreRefusedNotCrashed) {
  struct Row {
    const char* name;
    QByteArray plain;
    bool ok;
    bool needsPassword;
  };
  // The flag is trimmed before it is read. Any number other than 1 means no password is needed,
  // and the final line may lack its CRLF. Fewer than five lines, an empty input or a flag that is
  // not a number are all refused.
  const Row rows[] = {
      {"flag with blanks", " 1 \r\np\r\nd\r\nq\r\na\r\n", true, true},
      {"flag 2 is not 1", "2\r\np\r\nd\r\nq\r\na\r\n", true, false},
      {"last line unended", "0\r\np\r\nd\r\nq\r\na", true, false},
      {"truncated to three lines", "1\r\np\r\nd\r\n", false, false},
      {"empty", "", false, false},
      {"flag not a number", "x\r\np\r\nd\r\nq\r\na\r\n", false, false},
  };
  for (const Row& r : rows) {
    auto parsed = ParseAccountFile(r.plain);
    EXPECT_EQ(parsed.ok(), r.ok) << r.name;
    if (parsed.ok()) {
      EXPECT_EQ(parsed->requiresPassword, r.needsPassword) << r.name;
    }
  }
  QTemporaryDir dir;
  // A file that does not exist gets its own error code, distinct from a parse failure.
  EXPECT_EQ(ReadAccountFile(dir.filePath(QStringLiteral("none.cli")), "k").error().code, kAccountFileMissing);
  // Tampered bytes decipher to garbage: the flag line no longer reads as a number.
  const QString tampered = dir.filePath(QStringLiteral("t.cli"));
  ASSERT_TRUE(WriteAccountFile(tampered, {true, "p", "d", "q", "a"}, "tormvale").ok());
  // Deciphering with the wrong key yields bytes that fail to parse, so the read is refused.
  EXPECT_FALSE(ReadAccountFile(tampered, "another key").ok());
}

class UserAccountsTest : public ::testing::Test {
 protected:
  test::TempInstall install;
  FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(9, 30))};
  UserAccounts accounts{install.paths(), settings_keys::kDefaultAccountKey, clock};
};

TEST_F(UserAccountsTest, CreatingAUserMakesEverythingTheLoginNeeds) {
  // The name is given with surrounding spaces. The final field asks for a password at login.
  ASSERT_TRUE(accounts.CreateUser({QStringLiteral("  Ann  "), "pw", "Pet", "Rex", true}).ok());
  const InstallPaths& p = install.paths();
  EXPECT_EQ(accounts.ListUsers(), QStringList{QStringLiteral("Ann")});  // stored trimmed
  EXPECT_TRUE(QFileInfo(p.UserSoundsFolder("Ann")).isDir());
  // The owner's alone; nothing of the making is left beside them.
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  // Both the database and the account file end up readable and writable by their owner only.
  EXPECT_EQ(QFileInfo(p.UserDatabase("Ann")).permissions(), ownerOnly);
  EXPECT_EQ(QFileInfo(p.AccountFile("Ann")).permissions(), ownerOnly);
  for (const QString& folder : {p.UserFolder("Ann"), p.UserSoundsFolder("Ann")})
    EXPECT_EQ(QFileInfo(folder).permissions(), ownerOnly | QFile::ExeOwner | QFile::ExeUser) << folder.toStdString();
  // After creation, the users folder holds only the user's folder and its .dat entry, with no
  // temporary or lock files left over.
  EXPECT_EQ(QDir(p.UsersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("Ann"), QStringLiteral("Ann.dat")}));

  auto db = storage::Database::Open(p.UserDatabase("Ann"));
  ASSERT_TRUE(db.ok());
  auto s = (*db)->OpenTable(QStringLiteral("tblUserSettings"));
  // A new database holds exactly one settings record.
  ASSERT_EQ(s->RecordCount(), 1);
  // The secrets only as verifiers, the same in both files.
  EXPECT_TRUE(secrets::IsVerifier(s->Field("Password").toString()));
  EXPECT_TRUE(secrets::MatchesStored(s->Field("Password").toString(), "pw"));
  EXPECT_TRUE(secrets::MatchesStored(s->Field("Answer").toString(), "Rex"));
  EXPECT_FALSE(s->Field("PasswordKey").toString().isEmpty());
  EXPECT_FALSE(s->Field("AnswerKey").toString().isEmpty());
  EXPECT_EQ(s->Field("requirepassword"), QVariant(true));
  EXPECT_EQ(s->Field("skin").toString(), QStringLiteral("default"));
  EXPECT_EQ(s->Field("showdayinhist"), QVariant(true));
  EXPECT_EQ(s->Field("savewallpaper"), QVariant(false));
  EXPECT_EQ(s->Field("wallpaperwarning"), QVariant(false));
  // This default date is in the past, so the first login chooses the Today in History window.
  EXPECT_EQ(s->Field("currentdayinhist").toDateTime().date(), QDate(1980, 1, 1));
  // Stored times are wall-clock times: the login is recorded as the clock read.
  EXPECT_EQ(s->Field("lastlogin").toDateTime(), WallClock(clock.Now()));

  auto account = accounts.ReadAccount(QStringLiteral("Ann"));
  ASSERT_TRUE(account.ok());
  EXPECT_TRUE(account->requiresPassword);
  EXPECT_EQ(account->question, QStringLiteral("Pet"));
  // The account file and the database carry the same verifier strings.
  EXPECT_EQ(account->password, s->Field("Password").toString());
  EXPECT_EQ(account->answer, s->Field("Answer").toString());
  // The last login is written as month/day/year with a 12-hour clock, taken from the fixture's
  // 9:30 reading.
  EXPECT_EQ(account->lastLogin, QStringLiteral("3/1/2004 9:30:00 AM"));
}

TEST_F(UserAccountsTest, RefusalsComeInTheWindowsOrderWithTheirTexts) {
  install.AddUser(QStringLiteral("Bob"));
  struct Row {
    NewUser user;
    int code;
    const char* title;
  };
  // The checks run in the order of the rows, and only the first failing one is reported. For
  // example, the second row also has an empty question but is refused for its empty password. The
  // row "bOB" clashes with the existing "Bob" regardless of case, and a 26-character name is
  // refused as too long.
  const Row rows[] = {
      {{"   ", "", "", ""}, kUserNameEmpty, "Enter User Name"},
      {{"Cy", "", "", ""}, kUserPasswordEmpty, "Enter Password"},
      {{"Cy", "p", "  ", ""}, kUserQuestionEmpty, "Enter Secret Question"},
      {{"Cy", "p", "q", ""}, kUserAnswerEmpty, "Enter Secret Answer"},
      {{"bOB", "p", "q", "a"}, kUserNameTaken, "User Name in Use"},
      {{"../evil", "p", "q", "a"}, kUserNameInvalid, "Invalid User Name"},
      {{"a/b", "p", "q", "a"}, kUserNameInvalid, "Invalid User Name"},
      {{".hidden", "p", "q", "a"}, kUserNameInvalid, "Invalid User Name"},
      {{"tab\there", "p", "q", "a"}, kUserNameInvalid, "Invalid User Name"},
      {{QString(26, u'x'), "p", "q", "a"}, kUserTextTooLong, "Too Long"},
      {{"Cy", "p\nq", "q", "a"}, kUserTextInvalid, "Create New User"},
      {{"Cy", "p", "q", "a\r"}, kUserTextInvalid, "Create New User"},
  };
  for (const Row& r : rows) {
    const Status s = accounts.CreateUser(r.user);
    ASSERT_FALSE(s.ok()) << r.user.name.toStdString();
    EXPECT_EQ(s.error().code, r.code) << r.user.name.toStdString();
    EXPECT_EQ(s.error().title, QLatin1String(r.title));
  }
  EXPECT_EQ(accounts.CreateUser({"bOB", "p", "q", "a"}).error().message,
            QStringLiteral("Sorry, that username is already taken, please choose another!"));
  EXPECT_EQ(accounts.ListUsers(), QStringList{QStringLiteral("Bob")});
  // The path-like name created nothing outside the users folder.
  EXPECT_FALSE(QFileInfo::exists(install.root() + QStringLiteral("evil.dat")));
}

TEST_F(UserAccountsTest, AFailedCreationTakesAwayOnlyWhatItMade) {
  const InstallPaths& p = install.paths();
  QFile::remove(p.TemplateDatabase());
  // Without a template database, creation stops before any file is made.
  EXPECT_EQ(accounts.CreateUser({"Ann", "p", "q", "a"}).error().code, kUserTemplateMissing);
  QFile junk(p.TemplateDatabase());
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'j'));
  junk.close();
  // A template that is 4096 bytes of junk fails during creation, and everything made so far is
  // removed again.
  EXPECT_EQ(accounts.CreateUser({"Ann", "p", "q", "a"}).error().code, kUserCreateFailed);
  EXPECT_TRUE(accounts.ListUsers().isEmpty());
  EXPECT_TRUE(QDir(p.UsersFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

  // A folder an earlier Bob left behind was not this attempt's to remove.
  QDir().mkpath(p.UserFolder("Bob"));
  QFile kept(p.UserFolder("Bob") + "notes.txt");
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  // The template is still junk, so this attempt fails too. The pre-existing Bob folder and its
  // file must survive the cleanup.
  EXPECT_EQ(accounts.CreateUser({"Bob", "p", "q", "a"}).error().code, kUserCreateFailed);
  EXPECT_TRUE(QFileInfo(kept.fileName()).isFile());
  EXPECT_EQ(QDir(p.UsersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Bob")});
  EXPECT_EQ(QDir(p.UserFolder("Bob")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("notes.txt")});
}

TEST_F(UserAccountsTest, ALockLeftByAProcessThatDiedIsTakenOver) {
  // Starts a process that exits at once, to obtain a pid that no longer belongs to a running
  // process.
  QProcess gone;
  gone.start(QStringLiteral("true"), {});
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  QFile lock(install.paths().AccountsLockFile());
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  // The lock file records that dead pid and a program name, so CreateUser treats the lock as
  // stale, takes it over, and removes it when it is done.
  lock.write(QByteArray::number(pid) + "\nbrindale-cli\n\n");
  lock.close();
  ASSERT_TRUE(accounts.CreateUser({"Ann", "p", "q", "a"}).ok());
  EXPECT_EQ(accounts.ListUsers(), QStringList{QStringLiteral("Ann")});
  EXPECT_FALSE(QFileInfo::exists(lock.fileName()));
}

TEST_F(UserAccountsTest, DeletingNeedsThePasswordEvenWhenLoginDoesNot) {
  // The last argument makes this user log in without a password.
  install.AddUser(QStringLiteral("Ann"), QStringLiteral("pw"), false);
  EXPECT_EQ(accounts.DeleteUser("Ann", "").error().code, kUserDeletePasswordEmpty);
  // The password comparison is case-sensitive, so "PW" is refused.
  EXPECT_EQ(accounts.DeleteUser("Ann", "PW").error().message, QStringLiteral("The password you entered was invalid!"));
  EXPECT_EQ(accounts.ListUsers().size(), 1);
  // A lost account file still leaves the password of the settings record.
  QFile::remove(install.paths().AccountFile("Ann"));
  // The user name is matched regardless of case, and the password is checked against the settings
  // record.
  ASSERT_TRUE(accounts.DeleteUser("ann", "pw").ok());
  EXPECT_TRUE(accounts.ListUsers().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(install.paths().UserFolder("Ann")));
  // A second delete finds no such user.
  EXPECT_EQ(accounts.DeleteUser("Ann", "pw").error().code, kUserUnknown);
}

TEST_F(UserAccountsTest, StartSessionRecordsTheLoginAndChoosesTheFirstWindow) {
  install.AddUser(QStringLiteral("Ann"), QStringLiteral("pw"), true);
  test::FakeSound sound;
  // The login is recorded at this new clock reading, not at the fixture's original one.
  clock.Set(QDateTime(QDate(2004, 3, 2), QTime(8, 0)));
  Session session(accounts, sound, clock);
  auto account = accounts.ReadAccount("Ann");
  auto first = session.StartSession(QStringLiteral("Ann"), *account);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first, Session::FirstWindow::TodayInHistory);  // shown last on 1/1/1980
  // Starting a session plays the user's login sound exactly once.
  ASSERT_EQ(sound.calls.size(), 1u);
  EXPECT_EQ(sound.calls[0].path, install.paths().UserLoginSound("Ann"));
  EXPECT_EQ(accounts.ReadAccount("Ann")->lastLogin, QStringLiteral("3/2/2004 8:00:00 AM"));
  // Starting a session also creates the Recipes folder in the personal folder and the user's cache
  // folder.
  EXPECT_TRUE(QFileInfo(install.paths().PersonalFolder("Ann") + "Recipes").isDir());
  EXPECT_TRUE(QFileInfo(install.paths().UserCacheFolder("Ann")).isDir());
  EXPECT_EQ(session.settings().Field("lastlogin").toDateTime(), WallClock(clock.Now()));
  EXPECT_EQ(session.UserDatabasePath(), install.paths().UserDatabase("Ann"));

  // Edit, SetField and Update run in sequence to store today as the last day-in-history date.
  // After that, the next start opens the month view instead.
  ASSERT_TRUE(session.settings().Edit().ok());
  ASSERT_TRUE(session.settings().SetField("currentdayinhist", clock.Now()).ok());
  ASSERT_TRUE(session.settings().Update().ok());
  EXPECT_EQ(*session.StartSession(QStringLiteral("Ann"), *account), Session::FirstWindow::MonthView);

  // The temp folder is created so that its removal by EndSession can be observed.
  QDir().mkpath(install.paths().TempFolder());
  EXPECT_TRUE(session.EndSession(false).ok());
  EXPECT_TRUE(session.CurrentUser().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(install.paths().TempFolder()));
}

TEST_F(UserAccountsTest, ACorruptUserDatabaseFailsTheLoginCleanly) {
  install.AddUser(QStringLiteral("Ann"));
  QFile db(install.paths().UserDatabase("Ann"));
  // The database is overwritten with 10000 bytes of 0x01, so it no longer opens as a database.
  ASSERT_TRUE(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
  db.write(QByteArray(10000, '\x01'));
  db.close();
  test::FakeSound sound;
  Session session(accounts, sound, clock);
  auto first = session.StartSession(QStringLiteral("Ann"), *accounts.ReadAccount("Ann"));
  ASSERT_FALSE(first.ok());
  // The storage layer's error code passes through unchanged to the caller of StartSession.
  EXPECT_EQ(first.error().code, storage::kDbNotADatabase);
}

}  // namespace
}  // namespace brindale
