// Login secrets as verifiers and the password book sealed: files of the
// older program converted at login with nothing left in the clear, the
// forgotten-password path, wrong tries slowed down across restarts.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/accounts/rc4.h"
#include "core/accounts/session.h"
#include "core/accounts/user_accounts.h"
#include "core/accounts/user_secrets.h"
#include "core/login/password_checks.h"
#include "core/passbook/password_book.h"
#include "core/secrets/book_key.h"
#include "core/secrets/derivation_cost.h"
#include "core/secrets/verifier.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

namespace pb = passbook::column;

TEST(Secrets, VerifiersKeysAndSealsOpenOnlyForTheRightSecret) {
  const QString verifier = secrets::MakeVerifier("p\u00e4ss word");
  EXPECT_TRUE(secrets::IsVerifier(verifier));
  EXPECT_FALSE(verifier.contains("ss word"));
  const struct {
    QString stored;
    QString typed;
    bool matches;
  } checks[] = {
      {verifier, "p\u00e4ss word", true},
      {verifier, "P\u00e4ss word", false},
      {verifier, "", false},
      {"pw", "pw", true},  // clear text of the older program
      {"pw", "pw ", false},
      {QString(), "", false},
      {"$argon2id$v=19$damaged", "x", false},
  };
  for (const auto& c : checks)
    EXPECT_EQ(secrets::MatchesStored(c.stored, c.typed), c.matches)
        << c.stored.toStdString() << " " << c.typed.toStdString();

  const secrets::BookKey key = secrets::BookKey::Random();
  const QString wrapped = secrets::WrapBookKey(key, "answer");
  ASSERT_FALSE(wrapped.isEmpty());
  EXPECT_FALSE(secrets::UnwrapBookKey(wrapped, "Answer"));
  EXPECT_FALSE(secrets::UnwrapBookKey(wrapped.left(wrapped.size() - 4), "answer"));
  auto unwrapped = secrets::UnwrapBookKey(wrapped, "answer");
  ASSERT_TRUE(unwrapped);

  const QString sealed = secrets::SealText(key, pb::kPassword, "s3cret");
  EXPECT_TRUE(secrets::IsSealed(sealed));
  EXPECT_FALSE(sealed.contains("s3cret"));
  EXPECT_EQ(secrets::OpenSealed(*unwrapped, pb::kPassword, sealed), QString("s3cret"));
  // Moved to another column, or under another key, it does not open.
  EXPECT_FALSE(secrets::OpenSealed(key, pb::kUserName, sealed));
  EXPECT_FALSE(secrets::OpenSealed(secrets::BookKey::Random(), pb::kPassword, sealed));
  // The cheap cost the tests run at never becomes the product's.
  EXPECT_GE(secrets::ProductDerivationCost().memoryBytes, std::size_t{64} << 20);
  EXPECT_LT(secrets::CurrentDerivationCost().memoryBytes, secrets::ProductDerivationCost().memoryBytes);
}

// Every secret of a user of the older program, each long enough that it
// cannot turn up in a verifier or a sealed value by chance.
const QString kPassword = QStringLiteral("Pw1-Sesame");
const QString kAnswer = QStringLiteral("Rexter-the-Dog");
const QStringList kBookSecrets = {QStringLiteral("me@bank-user"), QStringLiteral("site-pass-9731"),
                                  QStringLiteral("https://bank.example/login"), QStringLiteral("notes-pin-4711"),
                                  QStringLiteral("deleted-pass-5512")};

class SecretsAtRest : public ::testing::Test {
 protected:
  // A user as the older program left one: clear text in the account file
  // and the database, no key columns, clear entries, and the clear text of
  // a deleted entry in the file's free space.
  void MakeOldUser() {
    install.AddUser("Ann", kPassword, true);
    ASSERT_TRUE(accounts.WriteAccount("Ann", {true, kPassword, "3/1/2004 9:30:00 AM", "Pet", kAnswer}).ok());
    auto db = storage::Database::Open(install.paths().UserDatabase("Ann"));
    ASSERT_TRUE(db.ok());
    for (const QString& sql : {
             QStringLiteral("PRAGMA secure_delete=OFF"),
             QStringLiteral("ALTER TABLE tblUserSettings DROP COLUMN PasswordKey"),
             QStringLiteral("ALTER TABLE tblUserSettings DROP COLUMN AnswerKey"),
             QStringLiteral("INSERT INTO tblPasswords (passwordname, UserName, Password, URL, notes) VALUES "
                            "('bank', 'me@bank-user', 'site-pass-9731', 'https://bank.example/login', "
                            "'notes-pin-4711')"),
             QStringLiteral("INSERT INTO tblPasswords (passwordname, Password) VALUES ('old', 'deleted-pass-5512')"),
             QStringLiteral("DELETE FROM tblPasswords WHERE passwordname = 'old'"),
         })
      ASSERT_TRUE((*db)->Execute(sql).ok()) << sql.toStdString();
    ASSERT_TRUE((*db)->Execute("UPDATE tblUserSettings SET Password = ?, Answer = ?", {kPassword, kAnswer}).ok());
  }

  // The database, its log and the account file, the latter also deciphered.
  QByteArray EverythingOnDisk() const {
    QByteArray all;
    const QString db = install.paths().UserDatabase("Ann");
    for (const QString& path : {db, db + "-wal", install.paths().AccountFile("Ann")}) {
      QFile f(path);
      if (f.open(QIODevice::ReadOnly)) all += f.readAll();
    }
    QFile account(install.paths().AccountFile("Ann"));
    if (account.open(QIODevice::ReadOnly)) all += Rc4(account.readAll(), settings_keys::kDefaultAccountKey);
    return all;
  }

  QStringList SecretsFoundOnDisk() const {
    const QByteArray all = EverythingOnDisk();
    QStringList found;
    for (const QString& s : QStringList{kPassword, kAnswer} + kBookSecrets)
      if (all.contains(s.toUtf8())) found << s;
    return found;
  }

  std::vector<entrybook::EntryFields> Entries(const secrets::BookKey& key) {
    auto db = storage::Database::Open(install.paths().UserDatabase("Ann"));
    auto all = entrybook::ReadAllEntries(**db, passbook::PasswordBookKind(key));
    return all ? *all : std::vector<entrybook::EntryFields>{};
  }

  std::optional<secrets::BookKey> Unlock(const QString& typed) {
    auto db = storage::Database::Open(install.paths().UserDatabase("Ann"));
    return login::UnlockPasswordBook(accounts, "Ann", **db, typed).key;
  }

  void LogIn() {
    Session session(accounts, sound, clock);
    auto account = accounts.ReadAccount("Ann");
    ASSERT_TRUE(account.ok());
    ASSERT_TRUE(session.StartSession("Ann", *account).ok());
    session.CloseUserDatabase();
  }

  test::TempInstall install;
  FixedClock clock{QDateTime(QDate(2004, 3, 2), QTime(8, 0))};
  UserAccounts accounts{install.paths(), settings_keys::kDefaultAccountKey, clock};
  test::FakeSound sound;
};

TEST_F(SecretsAtRest, AnOldUsersClearSecretsAreConvertedAtLoginAndNothingClearIsLeft) {
  MakeOldUser();
  ASSERT_EQ(SecretsFoundOnDisk().size(), 7);  // the fixture holds them all in the clear
  // Read as before: the clear password logs in.
  auto before = accounts.ReadAccount("Ann");
  ASSERT_TRUE(before.ok());
  EXPECT_TRUE(accounts.CheckSecret("Ann", before->password, kPassword).right());

  LogIn();
  EXPECT_EQ(SecretsFoundOnDisk(), QStringList());
  auto after = accounts.ReadAccount("Ann");
  ASSERT_TRUE(after.ok());
  EXPECT_TRUE(secrets::IsVerifier(after->password));
  EXPECT_TRUE(secrets::IsVerifier(after->answer));
  EXPECT_EQ(after->question, "Pet");
  EXPECT_TRUE(accounts.CheckSecret("Ann", after->password, kPassword).right());

  auto key = Unlock(kPassword);
  ASSERT_TRUE(key);
  const auto entries = Entries(*key);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].value(pb::kName).toString(), "bank");  // the name stays readable for the list
  EXPECT_EQ(entries[0].value(pb::kUserName).toString(), kBookSecrets[0]);
  EXPECT_EQ(entries[0].value(pb::kPassword).toString(), kBookSecrets[1]);
  EXPECT_EQ(entries[0].value(pb::kUrl).toString(), kBookSecrets[2]);
  EXPECT_EQ(entries[0].value(pb::kNotes).toString(), kBookSecrets[3]);
}

TEST_F(SecretsAtRest, AWrongPasswordOpensNothingAndChangesNothing) {
  MakeOldUser();
  LogIn();
  const QByteArray before = EverythingOnDisk();
  for (const QString& wrong : {QStringLiteral("pw1-sesame"), QStringLiteral("rexter-the-dog"), QString()}) {
    auto db = storage::Database::Open(install.paths().UserDatabase("Ann"));
    EXPECT_FALSE(login::UnlockPasswordBook(accounts, "Ann", **db, wrong).key);
    EXPECT_FALSE(accounts.ResetPassword("Ann", wrong, "Other-1", "Other-1").ok());
  }
  EXPECT_EQ(EverythingOnDisk(), before);
}

TEST_F(SecretsAtRest, TheForgottenPasswordPathSetsANewOneAndTheBookStaysReadable) {
  // Also for a user who never logged in since the older program.
  MakeOldUser();
  const Status reset = accounts.ResetPassword("Ann", kAnswer, "New-Pass-2", "New-Pass-2");
  ASSERT_TRUE(reset.ok()) << reset.error().message.toStdString();
  EXPECT_EQ(SecretsFoundOnDisk(), QStringList());
  auto account = accounts.ReadAccount("Ann");
  ASSERT_TRUE(account.ok());
  EXPECT_TRUE(accounts.CheckSecret("Ann", account->password, "New-Pass-2").right());
  EXPECT_FALSE(accounts.CheckSecret("Ann", account->password, kPassword).right());
  EXPECT_FALSE(Unlock(kPassword));
  auto key = Unlock("New-Pass-2");
  ASSERT_TRUE(key);
  ASSERT_EQ(Entries(*key).size(), 1u);
  EXPECT_EQ(Entries(*key)[0].value(pb::kPassword).toString(), kBookSecrets[1]);

  // Set anew once more, as a converted user: still the same entries.
  ASSERT_TRUE(accounts.ResetPassword("Ann", kAnswer, "New-Pass-3", "New-Pass-3").ok());
  key = Unlock("New-Pass-3");
  ASSERT_TRUE(key);
  EXPECT_EQ(Entries(*key)[0].value(pb::kNotes).toString(), kBookSecrets[3]);
}

TEST_F(SecretsAtRest, WrongTriesWaitLongerAndLongerAlsoAfterARestart) {
  const struct {
    int wrong;
    int wait;
  } delays[] = {{0, 0}, {4, 0}, {5, 1}, {6, 2}, {8, 8}, {13, 256}, {14, 300}, {1000, 300}};
  for (const auto& d : delays) EXPECT_EQ(WrongTries::DelayAfter(d.wrong), d.wait) << d.wrong;

  install.AddUser("Ann", kPassword, true);
  auto account = accounts.ReadAccount("Ann");
  ASSERT_TRUE(account.ok());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(accounts.CheckSecret("Ann", account->password, "x").result, SecretCheck::Result::Wrong);
  // A new program start reads the count back; the right password waits too.
  UserAccounts restarted(install.paths(), settings_keys::kDefaultAccountKey, clock);
  const SecretCheck waiting = restarted.CheckSecret("Ann", account->password, kPassword);
  EXPECT_EQ(waiting.result, SecretCheck::Result::MustWait);
  EXPECT_EQ(waiting.waitSeconds, 1);
  EXPECT_EQ(restarted.DeleteUser("Ann", kPassword).error().code, kUserMustWait);
  // Another user is not slowed down.
  install.AddUser("Bob", "bpw");
  EXPECT_TRUE(restarted.CheckSecret("Bob", accounts.ReadAccount("Bob")->password, "bpw").right());

  clock.AdvanceSeconds(1);
  EXPECT_TRUE(restarted.CheckSecret("Ann", account->password, kPassword).right());
  // The right password starts the count afresh.
  EXPECT_EQ(restarted.CheckSecret("Ann", account->password, "x").result, SecretCheck::Result::Wrong);
  EXPECT_TRUE(restarted.CheckSecret("Ann", account->password, kPassword).right());
}

}  // namespace
}  // namespace brindale
