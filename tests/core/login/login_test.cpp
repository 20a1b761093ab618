/*
 * Runs the login presenter and the free login functions against a temporary install: the user
 * list, automatic login, the Enter decision, deletion, new-user refusals, the forgotten-password
 * reset, unlocking the password book and the leave questions. Each LoginTest builds its own
 * install, fixed clock, account store and presenter, so the presenter and the free functions such
 * as AddUser see the same accounts. Tests first add users through Add and mostly call FillUserList
 * before they select or enter. Message texts, icons, titles and buttons are compared in full, so
 * any change in wording must be made here as well.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "core/login/leaving.h"
#include "core/login/login_presenter.h"
#include "core/login/new_user_form.h"
#include "core/login/password_checks.h"
#include "core/secrets/verifier.h"
#include "core/storage/database.h"
#include "support/temp_install.h"

namespace brindale::login {
namespace {

using Icon = UserMessage::Icon;

// Fields are built in declaration order, and each one uses the fields above it: accounts takes the
// install's paths and the clock, and login takes accounts. Reordering them would construct a
// member from one that does not exist yet.
class LoginTest : public ::testing::Test {
 protected:
  test::TempInstall install;
  // A fixed clock makes the last-login text predictable and lets the password-book test move time
  // forward by exact seconds.
  FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(9, 30))};
  UserAccounts accounts{install.paths(), settings_keys::kDefaultAccountKey, clock};
  LoginPresenter login{accounts};

  // Every user gets the same secret question "Pet" and answer "Rex"; only the name, the password
  // and the login requirement vary.
  void Add(const QString& name, const QString& password, bool required) {
    ASSERT_TRUE(accounts.CreateUser({name, password, "Pet", "Rex", required}).ok());
  }
};

TEST_F(LoginTest, TheListDecidesTheWidthAndTheFirstUserIsSelected) {
  // With no users, FillUserList reports false, the window keeps its narrow width of 354, and
  // nothing is selected (row -1).
  EXPECT_FALSE(login.FillUserList());
  EXPECT_EQ(login.WindowWidth(), 354);
  EXPECT_FALSE(login.HasSelection());
  EXPECT_EQ(login.SelectedRow(), -1);
  EXPECT_EQ(login.userRows().rowCount(), 0);

  // zed is added before Ann, yet the list reads Ann, zed: the list is ordered rather than kept in
  // creation order. With users present the width becomes 580, and the first row is selected.
  Add("zed", "pw", false);
  Add("Ann", "pw", true);
  EXPECT_TRUE(login.FillUserList());
  EXPECT_EQ(login.WindowWidth(), 580);
  EXPECT_EQ(login.users(), (QStringList{"Ann", "zed"}));
  EXPECT_EQ(login.selected(), "Ann");
  EXPECT_EQ(login.SelectedRow(), 0);
  // A row picked in the list selects its user; a row off the list keeps the choice.
  EXPECT_TRUE(login.SelectRow(1));
  EXPECT_EQ(login.selected(), "zed");
  EXPECT_EQ(login.SelectedRow(), 1);
  // For two rows, -1 and 2 both fall outside the list; SelectRow returns false and leaves zed
  // selected.
  for (const int off : {-1, 2}) EXPECT_FALSE(login.SelectRow(off)) << off;
  EXPECT_EQ(login.selected(), "zed");

  // The info text depends only on whether the selected user needs a password.
  const struct {
    const char* user;
    bool needsPassword;
    const char* info;
  } rows[] = {
      {"Ann", true,
       "This user requires a password to log in.  Please enter your password in the box below to continue!"},
      {"zed", false, "This user does not require a password.  Click enter to begin your session!"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(login.Select(row.user));
    EXPECT_EQ(login.RequiresPassword(), row.needsPassword) << row.user;
    EXPECT_EQ(login.InfoText(), row.info) << row.user;
    // Both users show the same last-login line, formatted from the fixed clock's instant as
    // month/day/year with a 12-hour time.
    EXPECT_EQ(login.LastLoginText(), "Last Login:\n3/1/2004 9:30:00 AM") << row.user;
  }
  // Select on a name that is not in the list returns false.
  EXPECT_FALSE(login.Select("nobody"));
}

// The setting must match a whole user name, ignoring case. A prefix ("Bo"), an unknown name or an
// empty setting gives nullopt.
TEST_F(LoginTest, AutomaticLoginIgnoresCaseAndNeedsAReadableAccount) {
  Add("Ann", "pw", true);
  Add("Bob", "pw", false);
  login.FillUserList();
  const struct {
    const char* setting;
    std::optional<QString> user;
  } rows[] = {
      {"bOB", QString("Bob")}, {"ANN", QString("Ann")},  // a password at login is not asked for
      {"", std::nullopt},      {"Cy", std::nullopt},    {"Bo", std::nullopt},
  };
  // A failed lookup leaves the selection alone, so after the rows Ann, the last match, is still
  // selected.
  for (const auto& row : rows) EXPECT_EQ(login.SelectAutoLoginUser(row.setting), row.user) << row.setting;
  EXPECT_EQ(login.selected(), "Ann");
  // account() carries the stored password verifier, so it is checked with MatchesStored rather
  // than compared as text.
  EXPECT_TRUE(secrets::MatchesStored(login.account().password, "pw"));

  // Once Bob's account file is gone, a matching setting no longer selects him.
  QFile::remove(install.paths().AccountFile("Bob"));
  EXPECT_EQ(login.SelectAutoLoginUser("bob"), std::nullopt);
}

// Ann's password check is exact: a difference in case, or a trailing blank, sends her to the
// secret question instead of logging in. Bob needs no password, so anything he types, empty or
// not, logs him in.
TEST_F(LoginTest, EnterRefusesOrSendsToTheSecretQuestion) {
  Add("Ann", "Pw", true);
  Add("Bob", "pw", false);
  login.FillUserList();
  using Kind = EnterOutcome::Kind;
  const struct {
    const char* user;
    const char* typed;
    Kind kind;
  } rows[] = {
      {"Ann", "", Kind::Refused},
      {"Ann", "pw", Kind::ForgotPassword},
      {"Ann", "Pw ", Kind::ForgotPassword},
      {"Ann", "Pw", Kind::LogIn},
      {"Bob", "", Kind::LogIn},
      {"Bob", "wrong", Kind::LogIn},
  };
  for (const auto& row : rows) {
    login.Select(row.user);
    EXPECT_EQ(login.Enter(row.typed).kind, row.kind) << row.user << " " << row.typed;
  }
  login.Select("Ann");
  // An empty password for a user who needs one is refused with an information box, not sent to the
  // secret question.
  EXPECT_EQ(login.Enter("").message, (UserMessage{"Please enter your password to continue!",
                                                  Icon::Information,
                                                  "Enter Password",
                                                  UserMessage::Buttons::Ok,
                                                  {}}));
  // Any wrong non-empty password yields the forgotten-password data: the user's name and the
  // question turned into a label ("Pet" becomes "Pet?").
  const ForgottenPassword forgotten = login.Enter("x").forgotten;
  EXPECT_EQ(forgotten.questionLabel, "Pet?");
  EXPECT_EQ(forgotten.user, "Ann");

  // A damaged account file: the pane says so and nobody logs in with it.
  QFile file(install.paths().AccountFile("Bob"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("x");
  file.close();
  login.Select("Bob");
  EXPECT_FALSE(login.AccountReadable());
  EXPECT_EQ(login.InfoText(), "The account file is damaged.  This user cannot log in.");
  // With an unreadable account, the last-login line keeps its label but has no time after it.
  EXPECT_EQ(login.LastLoginText(), "Last Login:\n");
  const EnterOutcome refused = login.Enter("");
  EXPECT_EQ(refused.kind, Kind::Refused);
  // Enter refuses a damaged account even when the user needs no password, and the icon is Critical
  // rather than Information.
  EXPECT_EQ(refused.message.icon, Icon::Critical);
}

// QuestionLabel trims trailing blanks and adds "?" unless the text already ends in one. "Why?!"
// ends in "!", so it gains a third mark, and an empty question becomes "?".
TEST(SecretQuestion, TakesAQuestionMarkOnlyWhenItHasNone) {
  const std::pair<QString, QString> rows[] = {
      {"Pet", "Pet?"}, {"Car?", "Car?"}, {"Car? ", "Car?"}, {"Pet name ", "Pet name?"}, {"Why?!", "Why?!?"}, {"", "?"},
  };
  for (const auto& [question, label] : rows) EXPECT_EQ(QuestionLabel(question), label) << question.toStdString();
}

// Deleting needs the password even for Ann, who logs in without one.
TEST_F(LoginTest, DeleteNeedsThePasswordAndAsksFirst) {
  Add("Ann", "pw", false);
  Add("Bob", "pw", true);
  login.FillUserList();
  const struct {
    const char* typed;
    const char* text;
    Icon icon;
    const char* title;
  } refusals[] = {
      {"", "You must enter your password to delete this user!", Icon::Information, "Enter Password"},
      {"PW", "The password you entered was invalid!", Icon::Critical, "Invalid Password!"},
  };
  // DeleteRefusal returns a message when it refuses and nothing when the typed password may go
  // ahead. An empty entry gets an information box; a wrong one ("PW" against "pw") gets a critical
  // one.
  for (const auto& row : refusals) {
    const auto refusal = login.DeleteRefusal(row.typed);
    ASSERT_TRUE(refusal) << row.typed;
    EXPECT_EQ(*refusal, (UserMessage{row.text, row.icon, row.title, UserMessage::Buttons::Ok, {}}));
  }
  EXPECT_FALSE(login.DeleteRefusal("pw"));
  // The delete question defaults to No, so a plain Enter on the box does not delete.
  EXPECT_EQ(LoginPresenter::DeleteQuestion(),
            (UserMessage{"Are you sure you want to delete this user?  All files and settings for this user will be "
                         "deleted as well!",
                         Icon::Critical, "Delete User?", UserMessage::Buttons::YesNo, UserMessage::Answer::No}));

  // DeleteSelected returns nothing on success. Ann leaves the list, the next user (Bob) becomes
  // selected, and her user folder is removed from disk.
  EXPECT_FALSE(login.DeleteSelected("pw"));
  EXPECT_EQ(login.users(), QStringList{"Bob"});
  EXPECT_EQ(login.selected(), "Bob");
  EXPECT_FALSE(QFileInfo::exists(install.paths().UserFolder("Ann")));

  // Without its account file the password is checked against the database.
  QFile::remove(install.paths().AccountFile("Bob"));
  login.Select("Bob");
  // Without the file, DeleteRefusal lets even a wrong password through, so the refusal has to come
  // from DeleteSelected.
  EXPECT_FALSE(login.DeleteRefusal("nope"));
  const auto failed = login.DeleteSelected("nope");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "The password you entered was invalid!");
  // The failed delete leaves Bob in the list.
  EXPECT_EQ(login.users(), QStringList{"Bob"});
}

// AddUser checks the fields in order: name, password, question, answer, then whether the name is
// taken or allowed. Each refusal carries its own icon and the field to focus. A blank-only name or
// question counts as empty.
TEST_F(LoginTest, NewUserRefusalsTakeTheirIconAndFocus) {
  Add("Bob", "pw", false);
  using F = NewUserField;
  const struct {
    NewUser user;
    Icon icon;
    F focus;
    const char* text;
    // trimmedName is set only once the name has been trimmed for the taken-name and allowed-name
    // checks, so only the last two rows carry it.
    bool nameTrimmed;
  } rows[] = {
      {{"  ", "", "", ""}, Icon::Question, F::Name, "Please enter a username to continue...", false},
      {{"Cy", "", "", ""},
       Icon::Information,
       F::Password,
       "For security reasions, a password is required to access the Vaultrix feature even if it's not required to "
       "log in.  Please specify a password for your account.",
       false},
      {{"Cy", "p", " ", ""},
       Icon::Warning,
       F::Question,
       "Please enter a question in case you forget your password!",
       false},
      {{"Cy", "p", "q", ""}, Icon::Warning, F::Answer, "Please enter the answer to your secret question!", false},
      {{" bOB ", "p", "q", "a"},
       Icon::Warning,
       F::Name,
       "Sorry, that username is already taken, please choose another!",
       true},
      // The command line's refusal for a name no file may have.
      {{"a/b", "p", "q", "a"},
       Icon::Warning,
       F::Name,
       "Sorry, a username cannot begin with \".\" or contain \"/\", \"\\\" or control characters, please choose "
       "another!",
       true},
  };
  for (const auto& row : rows) {
    const AddUserOutcome out = AddUser(accounts, row.user);
    ASSERT_FALSE(out.added) << row.text;
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, row.text);
    EXPECT_EQ(out.message->icon, row.icon) << row.text;
    EXPECT_EQ(out.focus, row.focus) << row.text;
    EXPECT_EQ(out.trimmedName.has_value(), row.nameTrimmed) << row.text;
  }
  // Trimming keeps the typed case: " bOB " becomes "bOB", not "Bob".
  EXPECT_EQ(AddUser(accounts, {" bOB ", "p", "q", "a"}).trimmedName, QString("bOB"));

  // The name is trimmed, but the password " p " and the answer " Rex" are stored with their
  // blanks.
  const AddUserOutcome made = AddUser(accounts, {"  Cy ", " p ", "Pet", " Rex", true});
  EXPECT_TRUE(made.added);
  EXPECT_EQ(made.trimmedName, QString("Cy"));
  // The settings table of the new user's own database holds the password and answer verifiers and
  // the login flag.
  auto db = storage::Database::Open(install.paths().UserDatabase("Cy"));
  ASSERT_TRUE(db.ok());
  auto settings = (*db)->OpenTable("tblUserSettings");
  ASSERT_TRUE(settings.ok());
  // As typed, blanks too, but only as verifiers.
  EXPECT_TRUE(secrets::MatchesStored(settings->Field("Password").toString(), " p "));
  EXPECT_FALSE(secrets::MatchesStored(settings->Field("Password").toString(), "p"));
  EXPECT_TRUE(secrets::MatchesStored(settings->Field("Answer").toString(), " Rex"));
  // The answer is stored only as a verifier, so its plain text never appears in the field.
  EXPECT_FALSE(settings->Field("Answer").toString().contains("Rex"));
  EXPECT_EQ(settings->Field("requirepassword"), QVariant(true));
}

// The rows run in order against Ann's one account. A wrong answer (the case differs) closes the
// window and leaves the password alone. An empty or mismatched new password keeps the window open.
// Only the last row changes the password.
TEST_F(LoginTest, TheRightAnswerSetsANewPasswordAndAWrongOneClosesTheWindow) {
  Add("Ann", "Pw", true);
  const struct {
    const char* answer;
    const char* password;
    const char* again;
    UserMessage message;
    bool closes;
  } rows[] = {
      {"rex", "new", "new", {"Incorrect answer...", Icon::Critical, "Incorrect...", {}, {}}, true},
      {"Rex",
       "",
       "",
       {"Please enter a new password for your account.", Icon::Information, "Enter Password", {}, {}},
       false},
      {"Rex",
       "new",
       "New",
       {"The two new passwords differ.  Please type the same password twice.",
        Icon::Information,
        "Enter Password",
        {},
        {}},
       false},
      {"Rex",
       "new",
       "new",
       {"Your password has been changed.  Please log in with your new password.",
        Icon::Information,
        "Password Unlocked...",
        {},
        {}},
       true},
  };
  for (const auto& row : rows) {
    const ResetOutcome outcome = ResetForgottenPassword(accounts, "Ann", row.answer, row.password, row.again);
    EXPECT_EQ(outcome.message, row.message) << row.answer << " " << row.password;
    EXPECT_EQ(outcome.closesWindow, row.closes) << row.answer << " " << row.password;
  }
  // After the reset, the new password logs in and the old one is treated as wrong.
  login.FillUserList();
  EXPECT_EQ(login.Enter("new").kind, EnterOutcome::Kind::LogIn);
  EXPECT_EQ(login.Enter("Pw").kind, EnterOutcome::Kind::ForgotPassword);
}

// The book opens only for exactly "Pw". The five wrong tries in the loop are the five in a row
// that trigger the wait.
TEST_F(LoginTest, ThePasswordBookOpensForTheDatabasesPasswordOnly) {
  Add("Ann", "Pw", false);
  auto db = storage::Database::Open(install.paths().UserDatabase("Ann"));
  ASSERT_TRUE(db.ok());
  EXPECT_TRUE(UnlockPasswordBook(accounts, "Ann", **db, "Pw").key);
  for (const char* wrong : {"pw", "", "Pw ", "PW", "Pw1"}) {
    const BookUnlock refused = UnlockPasswordBook(accounts, "Ann", **db, wrong);
    EXPECT_FALSE(refused.key) << wrong;
    EXPECT_EQ(refused.refusal,
              (UserMessage{"That is not the correct password.", Icon::Critical, "Invalid Password...", {}, {}}));
  }
  // After five wrong tries in a row even the right password waits.
  const BookUnlock waiting = UnlockPasswordBook(accounts, "Ann", **db, "Pw");
  EXPECT_FALSE(waiting.key);
  EXPECT_EQ(waiting.refusal.title, "Please Wait");
  // On the fixed clock, one second is enough to end the wait, and the right password works again.
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(UnlockPasswordBook(accounts, "Ann", **db, "Pw").key);
}

// Both questions use the Critical icon and Yes/No/Cancel; only the text and title depend on
// exiting.
TEST(Leaving, LogOutAndExitAskWithTheStopIcon) {
  const struct {
    bool exiting;
    const char* text;
    const char* title;
  } rows[] = {
      {false,
       "You still have other windows open, Logging Out will cause any unsaved changes to be lost, do you want to "
       "Log-Out?",
       "Log Out?"},
      {true,
       "You still have other windows open, exiting will cause any unsaved changes to be lost, do you want to exit?",
       "Exit Program?"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(LeaveQuestion(row.exiting),
              (UserMessage{row.text, Icon::Critical, row.title, UserMessage::Buttons::YesNoCancel, {}}));
}

}  // namespace
}  // namespace brindale::login
