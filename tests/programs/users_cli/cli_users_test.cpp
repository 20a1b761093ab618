// brindale-cli users, add-user, delete-user as processes on a throw-away
// install: what they make is read back through the accounts core.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/accounts/user_accounts.h"
#include "core/secrets/verifier.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/temp_install.h"

#include <QProcess>
#include <QTemporaryDir>

#include "build_paths.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

using test::CliRun;

// Each test gets a fresh temporary install; Run appends its folder to every command.
class CliUsers : public ::testing::Test {
 protected:
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << QStringLiteral("--install") << install.root());
  }
  // The default key reads files written with the program's default account key; a test that sets
  // another key passes it here.
  UserAccounts Accounts(const QByteArray& key = settings_keys::kDefaultAccountKey) const {
    return UserAccounts(install.paths(), key);
  }

  test::TempInstall install;
};

TEST_F(CliUsers, AddedUsersAreMadeAsTheWindowMakesThemAndListedInItsOrder) {
  // The first name is padded with spaces, and the password and answer carry spaces of their own.
  for (const QStringList& add :
       {QStringList{"  zoe ", "--password", "z pw ", "--question", "Pet", "--answer", " Rex"},
        QStringList{"Adam", "--password", "apw", "--question", "Town", "--answer", "Leeds", "--require-password"},
        QStringList{"bob", "--password", "bpw", "--question", "Car", "--answer", "Mini"}}) {
    const CliRun run = Run("add-user", add);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }

  const CliRun listed = Run("users", {});
  EXPECT_EQ(listed.exitCode, 0);
  // Names come back one per line, with zoe trimmed.
  EXPECT_EQ(listed.out, "Adam\nbob\nzoe\n");
  EXPECT_TRUE(listed.err.isEmpty()) << listed.err.toStdString();

  // Each option lands in its own field; the name is trimmed, the rest kept as typed.
  auto zoe = Accounts().ReadAccount("zoe");
  ASSERT_TRUE(zoe.ok()) << zoe.error().message.toStdString();
  EXPECT_FALSE(zoe->requiresPassword);
  // MatchesStored compares typed text with the stored form, since the account holds no plain copy
  // of the secret.
  EXPECT_TRUE(secrets::MatchesStored(zoe->password, "z pw "));
  EXPECT_EQ(zoe->question, "Pet");
  EXPECT_TRUE(secrets::MatchesStored(zoe->answer, " Rex"));
  auto adam = Accounts().ReadAccount("Adam");
  ASSERT_TRUE(adam.ok());
  EXPECT_TRUE(adam->requiresPassword);
  EXPECT_TRUE(secrets::MatchesStored(adam->password, "apw"));

  // The user's own database carries the same details in its single settings row.
  auto db = storage::Database::Open(install.paths().UserDatabase("Adam"));
  ASSERT_TRUE(db.ok());
  auto settings = (*db)->OpenTable("tblUserSettings");
  ASSERT_TRUE(settings.ok());
  ASSERT_EQ(settings->RecordCount(), 1);
  EXPECT_TRUE(secrets::MatchesStored(settings->Field("Password").toString(), "apw"));
  // Adam was added with --require-password, so the flag is true here and false for zoe.
  EXPECT_EQ(settings->Field("requirepassword").toBool(), true);
  EXPECT_EQ(settings->Field("Question").toString(), "Town");
  EXPECT_TRUE(secrets::MatchesStored(settings->Field("Answer").toString(), "Leeds"));
}

TEST_F(CliUsers, RefusalsExitOneWithTheWindowsMessageAndChangeNothing) {
  // Adam exists with password "secret", for the name clash and the delete rows below.
  install.AddUser("Adam", "secret");
  // Files beside users/ that a name climbing out of it would reach.
  QFile(install.root() + "x.dat").open(QIODevice::WriteOnly);
  QDir().mkpath(install.root() + "x");
  // A folder and a link to nothing with a database's name, but no account:
  // neither is replaced, and the message says why.
  QDir().mkpath(install.paths().UserDatabase("folder"));
  QFile::link(install.root() + "nowhere", install.paths().UserDatabase("ghost"));
  // Twenty-six characters, one over the limit of 25 the message names.
  const QString tooLong(26, u'n');

  struct Row {
    const char* name;
    const char* subcommand;
    QStringList args;
    QString err;
  };
  const Row rows[] = {
      {"empty name",
       "add-user",
       {"", "--password", "p", "--question", "q", "--answer", "a"},
       "Please enter a username to continue..."},
      {"blank name",
       "add-user",
       {"   ", "--password", "p", "--question", "q", "--answer", "a"},
       "Please enter a username to continue..."},
      {"empty password",
       "add-user",
       {"Eve", "--password", "", "--question", "q", "--answer", "a"},
       "For security reasions, a password is required to access the Vaultrix feature even if it's not required "
       "to log in.  Please specify a password for your account."},
      {"blank question",
       "add-user",
       {"Eve", "--password", "p", "--question", "  ", "--answer", "a"},
       "Please enter a question in case you forget your password!"},
      {"empty answer",
       "add-user",
       {"Eve", "--password", "p", "--question", "q", "--answer", ""},
       "Please enter the answer to your secret question!"},
      {"name too long",
       "add-user",
       {tooLong, "--password", "p", "--question", "q", "--answer", "a"},
       "User names and passwords can be at most 25 characters long, questions and answers at most 50."},
      {"name in another letter case",
       "add-user",
       {"ADAM", "--password", "p", "--question", "q", "--answer", "a"},
       "Sorry, that username is already taken, please choose another!"},
      {"name leaving users/",
       "add-user",
       {"../x", "--password", "p", "--question", "q", "--answer", "a"},
       "Sorry, a username cannot begin with \".\" or contain \"/\", \"\\\" or control characters, please choose "
       "another!"},
      {"a link to nothing in the database's place",
       "add-user",
       {"ghost", "--password", "p", "--question", "q", "--answer", "a"},
       QStringLiteral("The user \"ghost\" cannot be added: \"%1\" is in the way and is no user's database. Move "
                      "it away, then add the user again.")
           .arg(install.paths().UserDatabase("ghost"))},
      {"a folder in the database's place",
       "add-user",
       {"folder", "--password", "p", "--question", "q", "--answer", "a"},
       QStringLiteral("The user \"folder\" cannot be added: \"%1\" is in the way and is no user's database. Move "
                      "it away, then add the user again.")
           .arg(install.paths().UserDatabase("folder"))},
      {"delete without password",
       "delete-user",
       {"Adam", "--password", ""},
       "You must enter your password to delete this user!"},
      {"delete with wrong password",
       "delete-user",
       {"adam", "--password", "Secret"},
       "The password you entered was invalid!"},
      {"delete unknown user", "delete-user", {"Nobody", "--password", "secret"}, "There is no user named \"Nobody\"."},
      {"delete outside users/", "delete-user", {"../x", "--password", "secret"}, "There is no user named \"../x\"."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CliRun run = Run(row.subcommand, row.args);
    EXPECT_EQ(run.exitCode, 1);
    // The message must match exactly, with one line end, not just start the same.
    EXPECT_EQ(run.err, row.err + "\n");
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }

  // Every row was refused: Adam is still the only user.
  EXPECT_EQ(Accounts().ListUsers(), QStringList{"Adam"});
  EXPECT_TRUE(QFileInfo(install.paths().AccountFile("Adam")).isFile());
  // The folder in a database's place stays, and no other entry was made.
  EXPECT_EQ(QDir(install.paths().UsersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"Adam", "Adam.dat", "folder.dat"}));
  // The link to nothing is checked on its own and is still a link.
  EXPECT_TRUE(QFileInfo(install.paths().UserDatabase("ghost")).isSymLink());
  EXPECT_TRUE(QFileInfo(install.root() + "x.dat").isFile());
  EXPECT_TRUE(QFileInfo(install.root() + "x").isDir());
}

TEST_F(CliUsers, DeleteWithTheRightPasswordRemovesDatabaseAndFolder) {
  // Dave is there to show that deleting Carol leaves other users alone.
  install.AddUser("Carol", "c pw");
  install.AddUser("Dave", "dpw");
  // The name is typed in another letter case and still finds Carol.
  const CliRun run = Run("delete-user", {"carol", "--password", "c pw"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(install.paths().UserDatabase("Carol")));
  EXPECT_FALSE(QFileInfo::exists(install.paths().UserFolder("Carol")));
  EXPECT_EQ(Run("users", {}).out, "Dave\n");
  EXPECT_TRUE(QFileInfo(install.paths().AccountFile("Dave")).isFile());
}

// Hidden and system entries are listed too, sorted by name, so leftovers of any kind show.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Two processes adding a user of one name at once, on fresh installs: one
// wins whole, the other is refused, and nothing else is left on disk.
TEST(CliUsersAtOnce, TwoAddsOfOneNameLeaveExactlyOneWholeUser) {
  // Thirty rounds give the two processes many chances to interleave; odd rounds use names that
  // differ only in case.
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    test::TempInstall install;
    const QStringList names = round % 2 ? QStringList{"Bob", "bob"} : QStringList{"bob", "bob"};
    std::vector<QStringList> lines;
    for (int i = 0; i < 2; ++i)
      lines.push_back({"add-user", names[i], "--password", QStringLiteral("pw%1").arg(i), "--question", "q", "--answer",
                       "a", "--install", install.root()});
    const std::vector<CliRun> runs = test::RunClisAtOnce(lines);
    // The winner is whichever run exited zero; the asserts below then require the other to have
    // failed.
    const int winner = runs[0].exitCode == 0 ? 0 : 1;
    const CliRun& won = runs[winner];
    const CliRun& lost = runs[1 - winner];
    ASSERT_EQ(won.exitCode, 0) << won.err.toStdString();
    EXPECT_EQ(won.out, QStringLiteral("Added user %1\n").arg(names[winner]));
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_EQ(lost.err, "Sorry, that username is already taken, please choose another!\n");

    const QString name = names[winner];
    // Only the winner's folder and database are left in users/.
    EXPECT_EQ(Entries(install.paths().UsersFolder()), (QStringList{name, name + ".dat"}));
    auto account = UserAccounts(install.paths(), settings_keys::kDefaultAccountKey).ReadAccount(name);
    ASSERT_TRUE(account.ok()) << account.error().message.toStdString();
    // Each run has its own password, pw0 or pw1, so this shows the stored account came whole from
    // the winner.
    EXPECT_TRUE(secrets::MatchesStored(account->password, QStringLiteral("pw%1").arg(winner)));
    auto db = storage::Database::Open(install.paths().UserDatabase(name));
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    // The database must hold the same stored password as the account file, so the two were not
    // mixed across runs.
    EXPECT_EQ((*db)->Scalar("SELECT Password FROM tblUserSettings")->toString(), account->password);
  }
}

// Each case makes one folder read-only to the deleting process: it says
// the user was not deleted, and the user is whole and can be deleted later.
TEST_F(CliUsers, ADeleteThatCannotFinishLeavesTheUserWhole) {
  const InstallPaths& p = install.paths();
  install.AddUser("rou", "pw");
  QFile sound(p.UserLoginSound("rou"));
  ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
  sound.write("RIFF");
  sound.close();
  // readOnly lacks both write bits; writable adds them back.
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
  const auto writable = readOnly | QFile::WriteOwner | QFile::WriteUser;
  // Each pass makes a different folder unwritable: first users/, then the user's sounds folder.
  for (const QString& folder : {p.UsersFolder(), p.UserSoundsFolder("rou")}) {
    SCOPED_TRACE(folder.toStdString());
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    const CliRun run =
        test::RunCliBoundByFileModes("delete-user", {"rou", "--password", "pw", "--install", install.root()});
    // Write access comes back before the checks, so the next pass and the final delete start from
    // a writable install.
    ASSERT_TRUE(QFile::setPermissions(folder, writable));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(Accounts().ListUsers(), QStringList{"rou"});
    auto account = Accounts().ReadAccount("rou");
    ASSERT_TRUE(account.ok()) << account.error().message.toStdString();
    EXPECT_TRUE(secrets::MatchesStored(account->password, "pw"));
    // The login sound written above must survive the failed delete.
    EXPECT_TRUE(QFileInfo(sound.fileName()).isFile());
    EXPECT_TRUE(storage::Database::Open(p.UserDatabase("rou")).ok());
    EXPECT_EQ(Entries(p.UsersFolder()), (QStringList{"rou", "rou.dat"}));
  }
  // With write access back, the same delete goes through and users/ ends empty.
  const CliRun run = Run("delete-user", {"rou", "--password", "pw"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(Entries(p.UsersFolder()).isEmpty());
}

// Links in or in place of the user's folder are removed as links; what they
// point to is not the user's.
TEST_F(CliUsers, DeleteRemovesLinksNeverWhatTheyPointTo) {
  QTemporaryDir elsewhere;
  QFile file(elsewhere.filePath("file.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const InstallPaths& p = install.paths();
  install.AddUser("victim", "pw");
  install.AddUser("inner", "pw");
  ASSERT_TRUE(QDir(p.UserFolder("victim")).removeRecursively());
  // Victim's folder is replaced by a link to the outside folder.
  ASSERT_TRUE(QFile::link(elsewhere.path(), p.UsersFolder() + "victim"));
  // Inner's folder keeps a link to the outside folder and one to a file in it.
  ASSERT_TRUE(QFile::link(elsewhere.path(), p.UserFolder("inner") + "out"));
  ASSERT_TRUE(QFile::link(file.fileName(), p.UserFolder("inner") + "file.txt"));

  for (const char* user : {"victim", "inner"}) {
    const CliRun run = Run("delete-user", {user, "--password", "pw"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  }
  // Deleting both users removed the links only; the outside folder still holds its file.
  EXPECT_TRUE(QFileInfo(file.fileName()).isFile());
  EXPECT_EQ(Entries(elsewhere.path()), QStringList{"file.txt"});
  EXPECT_TRUE(Entries(p.UsersFolder()).isEmpty());
}

// A secret outside Latin-1 is kept as typed: its look-alike of question
// marks does not open the account, the real one does.
TEST_F(CliUsers, SecretsBeyondLatin1AreKeptAsTyped) {
  // Three characters outside Latin-1, each of which a Latin-1 conversion would turn into a
  // question mark.
  const QString secret = QStringLiteral("\u65e5\u672c\u8a9e");
  const CliRun added = Run("add-user", {"Kei", "--password", secret, "--question", secret, "--answer", secret});
  ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
  auto account = Accounts().ReadAccount("Kei");
  ASSERT_TRUE(account.ok());
  EXPECT_TRUE(secrets::MatchesStored(account->password, secret));
  EXPECT_TRUE(secrets::MatchesStored(account->answer, secret));
  // The question-mark look-alike is refused, so the secret was not stored through Latin-1.
  EXPECT_EQ(Run("delete-user", {"Kei", "--password", "???"}).err, "The password you entered was invalid!\n");
  EXPECT_EQ(Run("delete-user", {"Kei", "--password", secret}).exitCode, 0);
  EXPECT_TRUE(Accounts().ListUsers().isEmpty());
}

TEST_F(CliUsers, AccountFilesUseTheProgramsAccountKey) {
  ProgramSettings settings;
  // The key is removed right after the add, so other tests read with the default key.
  settings.SetText(settings_keys::kAccountKey, "hearth");
  const CliRun added = Run("add-user", {"Fay", "--password", "fpw", "--question", "q", "--answer", "a"});
  settings.Remove(settings_keys::kAccountKey);
  ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();

  auto account = Accounts("hearth").ReadAccount("Fay");
  ASSERT_TRUE(account.ok());
  EXPECT_TRUE(secrets::MatchesStored(account->password, "fpw"));
  auto withDefault = Accounts().ReadAccount("Fay");
  // Read with the default key, the file either fails to read or gives no matching password.
  EXPECT_TRUE(!withDefault.ok() || !secrets::MatchesStored(withDefault->password, "fpw"));
}

TEST_F(CliUsers, UsageErrorsExitTwoWithAUsageLine) {
  struct Row {
    const char* subcommand;
    QStringList args;
    const char* firstLine;
  };
  const Row rows[] = {
      {"add-user", {"--password", "p", "--question", "q", "--answer", "a"}, "add-user: a user NAME is required"},
      {"add-user",
       {"Eve", "--password", "p", "--question", "q"},
       "add-user: --password, --question and --answer are required"},
      {"add-user",
       {"Eve", "Smith", "--password", "p", "--question", "q", "--answer", "a"},
       "add-user: unexpected argument Smith"},
      {"add-user",
       {"Eve", "--password", "p", "--question", "q", "--answer", "a", "--admin"},
       "add-user: unexpected argument --admin"},
      {"delete-user", {"Eve"}, "delete-user: --password is required"},
      {"delete-user", {"--password", "p"}, "delete-user: a user NAME is required"},
      {"users", {"Eve"}, "users: unexpected argument Eve"},
      {"users", {"--all"}, "users: unexpected argument --all"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.firstLine);
    const CliRun run = Run(row.subcommand, row.args);
    EXPECT_EQ(run.exitCode, 2);
    // The first line names the problem and the second starts with the subcommand's usage line.
    const QStringList lines = run.err.split('\n');
    ASSERT_GE(lines.size(), 2) << run.err.toStdString();
    EXPECT_EQ(lines[0], row.firstLine);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("usage: brindale-cli %1 ").arg(row.subcommand)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  // None of the refused commands added a user.
  EXPECT_TRUE(Accounts().ListUsers().isEmpty());

  // A missing install folder is a failure, exit 1, not a usage error.
  const CliRun noInstall = test::RunCli("users", {"--install", install.root() + "missing"});
  EXPECT_EQ(noInstall.exitCode, 1);
  EXPECT_EQ(noInstall.err, QStringLiteral("there is no install folder \"%1missing\"\n").arg(install.root()));
}

}  // namespace
}  // namespace brindale

namespace brindale {
namespace {

// What another local account sees of a running command: its arguments.
QByteArray CommandLineOf(qint64 pid) {
  // Reads the command line Linux exposes for the process; empty when it cannot be read.
  QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
  return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
}

// The secrets come through standard input or a file, never through the
// command line that every account can read while the command waits.
TEST_F(CliUsers, SecretsFromStandardInputOrAFileStayOutOfTheProcessList) {
  QProcess add;
  add.start(QStringLiteral(BRINDALE_STAGE_DIR "/brindale-cli"),
            {"add-user", "Ann", "--password-file", "/dev/stdin", "--question", "Pet", "--answer-file", "/dev/stdin",
             "--install", install.root()});
  ASSERT_TRUE(add.waitForStarted());
  QByteArray seen;
  // Standard input stays open, so the command is still running and waiting for it.
  ASSERT_TRUE(test::SpinEventsUntil([&] {
    seen = CommandLineOf(add.processId());
    return seen.contains("/dev/stdin");
  }));
  EXPECT_FALSE(seen.contains("Open-Sesame-7"));
  EXPECT_FALSE(seen.contains("Rexter-9"));
  add.write("Open-Sesame-7\nRexter-9\n");
  // Closing standard input lets the command finish reading and go on.
  add.closeWriteChannel();
  ASSERT_TRUE(add.waitForFinished(60000));
  ASSERT_EQ(add.exitCode(), 0) << add.readAllStandardError().toStdString();
  auto account = Accounts().ReadAccount("Ann");
  ASSERT_TRUE(account.ok());
  EXPECT_TRUE(secrets::MatchesStored(account->password, "Open-Sesame-7"));
  EXPECT_TRUE(secrets::MatchesStored(account->answer, "Rexter-9"));

  QTemporaryDir dir;
  QFile file(dir.filePath("pw"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The first line is a wrong password, so this delete is refused.
  file.write("Wrong-One\r\nsecond line\n");
  file.close();
  const CliRun wrong = Run("delete-user", {"Ann", "--password-file", file.fileName()});
  EXPECT_EQ(wrong.err, "The password you entered was invalid!\n");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // A file with no line end is still read as the password; the last delete relies on it.
  file.write("Open-Sesame-7");  // no line end
  file.close();
  // Giving both options is a usage error, exit 2.
  const CliRun both = Run("delete-user", {"Ann", "--password-file", file.fileName(), "--password", "x"});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_TRUE(both.err.startsWith("delete-user: give --password or --password-file, not both"))
      << both.err.toStdString();
  // A password file that does not exist is also a usage error.
  const CliRun missing = Run("delete-user", {"Ann", "--password-file", dir.filePath("none")});
  EXPECT_EQ(missing.exitCode, 2);
  const CliRun deleted = Run("delete-user", {"Ann", "--password-file", file.fileName()});
  EXPECT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
  EXPECT_TRUE(Accounts().ListUsers().isEmpty());
}

}  // namespace
}  // namespace brindale
