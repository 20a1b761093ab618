/*
 * Tests the login flow's windows: the user list, the new-user form, the forgotten-password window
 * and the password-book prompt. They run against real UserAccounts stored under the bench's
 * install paths. The fixture pins the program clock and clears any automatic-login name. It builds
 * LoginWindow with a session callback that records the name and account it receives and returns
 * logInResult, so a test can make session set-up fail and see the window stay usable. Expected
 * message boxes are compared as whole Message values, and Info builds the common single-OK case.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <gtest/gtest.h>

#include "app/login/enter_password_window.h"
#include "app/login/invalid_password_window.h"
#include "app/login/login_window.h"
#include "app/login/new_user_window.h"
#include "core/login/password_checks.h"
#include "core/secrets/verifier.h"
#include "core/settings/product_site.h"
#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "support/peer_support.h"
#include "support/widget_mouse.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Caption;
using test::Child;
using test::ClickButton;
using test::CurrentText;
using test::PickRow;
using test::RowCount;
using test::Type;

// The sign the frame caption and the Enter button carry after the product name; the plain
// windowTitle lacks it.
const QString kTm = QStringLiteral("\u2122");

// Builds an expected single-OK message with no scripted answer, using the Information icon unless
// another is given.
Message Info(const char* text, const char* title, MessageIcon icon = MessageIcon::Information) {
  return {QString::fromUtf8(text), icon, QString::fromUtf8(title), MessageButtons::Ok, {}};
}

class LoginWindowTest : public ::testing::Test {
 protected:
  // The clock must be installed before any window reads the time. Removing the auto-login name
  // stops a stored setting from logging someone in during Load.
  LoginWindowTest() {
    SetProgramClock(&clock);
    settings.Remove(settings_keys::kAutoLoginName);
  }
  // Unhooks the program clock so the program never keeps a pointer to this fixture's member after
  // it is destroyed.
  ~LoginWindowTest() override { SetProgramClock(nullptr); }

  // Every user gets the secret question 'Pet' with the answer 'Rex'. An ASSERT failure inside this
  // void helper returns only from the helper, not from the test.
  void Add(const QString& name, const QString& password, bool required) {
    ASSERT_TRUE(accounts.CreateUser({name, password, "Pet", "Rex", required}).ok());
  }
  // A login window whose session set-up records who logged in.
  std::unique_ptr<LoginWindow> Make() {
    // The name is appended even when logInResult is an error, so loggedIn counts every attempt
    // that reached session set-up.
    return std::make_unique<LoginWindow>(bench.Context(), accounts, settings,
                                         [this](const QString& name, const AccountFile& account) -> Status {
                                           loggedIn << name;
                                           lastAccount = account;
                                           return logInResult;
                                         });
  }
  QStringList AskedTexts() const {
    QStringList texts;
    for (const Message& m : bench.messages.asked()) texts << m.text;
    return texts;
  }

  // Declaration order matters, because members initialize in this order: accounts is built from
  // bench's paths and from clock, so both are declared before it.
  test::WindowBench bench;
  FixedClock clock{QDateTime(QDate(2004, 3, 1), QTime(9, 30))};
  UserAccounts accounts{bench.install.paths(), settings_keys::kDefaultAccountKey, clock};
  ProgramSettings settings;
  QStringList loggedIn;
  AccountFile lastAccount;
  Status logInResult = Status::Ok();
};

// The lblNow label shows the pinned time and ticks every second. The temporary login folder exists
// while the window is open and is removed on close. The window is 354 wide with no users and 580
// once the list, refreshed after the cancelled Add, holds users.
TEST_F(LoginWindowTest, TextsAndWidthFollowTheUsers) {
  auto window = Make();
  EXPECT_TRUE(window->Load(false));
  EXPECT_EQ(window->Frame()->Caption(), "Please Log In -- Brindale" + kTm + " v 2.5");
  EXPECT_EQ(window->windowTitle(), "Please Log In -- Brindale v 2.5");
  EXPECT_EQ(Child<QLabel>(*window, "lblVersion")->text(), "Version 2.5");
  EXPECT_EQ(Caption(*window, "fcmdAdd"), "Add User");
  EXPECT_EQ(Caption(*window, "fcmdDelete"), "Delete User");
  EXPECT_EQ(Caption(*window, "fcmdEnter"), "Enter Brindale" + kTm);
  EXPECT_EQ(Child<QLabel>(*window, "picLogo")->toolTip(), "Click to Visit Us Online!");
  EXPECT_EQ(window->width(), 354);
  EXPECT_TRUE(QFileInfo(bench.install.paths().LoginTempFolder()).isDir());
  EXPECT_EQ(Child<QLabel>(*window, "lblNow")->text(), "3/1/2004 9:30:00 AM");
  const auto* ticking = window->findChild<QTimer*>("tmrNow");
  ASSERT_TRUE(ticking);
  EXPECT_TRUE(ticking->isActive());
  EXPECT_EQ(ticking->interval(), 1000);

  Add("Bob", "pw", false);
  Add("ann", "pw", true);
  test::WhenShown<NewUserWindow>([](NewUserWindow& added) { ClickButton(added, "cmdCancel"); });
  ClickButton(*window, "fcmdAdd");
  EXPECT_EQ(window->width(), 580);
  auto* list = Child<QListView>(*window, "lstUsers");
  // Users added directly through accounts appear only after the refresh. 'ann' is listed before
  // 'Bob', so the list is not in creation order.
  ASSERT_EQ(RowCount(*list), 2);
  const struct {
    int row;
    bool passwordBox;
    const char* info;
  } rows[] = {
      {0, true, "This user requires a password to log in.  Please enter your password in the box below to continue!"},
      {1, false, "This user does not require a password.  Click enter to begin your session!"},
  };
  for (const auto& row : rows) {
    PickRow(*list, row.row);
    EXPECT_EQ(Child<QLabel>(*window, "lblInfo")->text(), row.info);
    EXPECT_EQ(Child<QLabel>(*window, "lblLast")->text(), "Last Login:\n3/1/2004 9:30:00 AM");
    EXPECT_EQ(Child<QLineEdit>(*window, "txtPassword")->isVisibleTo(window.get()), row.passwordBox);
  }

  window->close();
  EXPECT_FALSE(QFileInfo::exists(bench.install.paths().LoginTempFolder()));
}

// Passwords are case sensitive, so 'pw' for 'Pw' opens the forgotten-password window. Its handler
// answers 'Rex' and sets 'New'. No session starts, and the two expected messages are the only ones
// asked.
TEST_F(LoginWindowTest, EnterRefusesThenLogsIn) {
  Add("Ann", "Pw", true);
  auto window = Make();
  window->Load(false);
  ClickButton(*window, "fcmdEnter");
  Type(*window, "txtPassword", "pw");
  test::WhenShown<InvalidPasswordWindow>([](InvalidPasswordWindow& forgotten) {
    EXPECT_EQ(Child<QLabel>(forgotten, "lblQuestion")->text(), "Pet?");
    Type(forgotten, "txtAnswer", "Rex");
    Type(forgotten, "txtNewPassword", "New");
    Type(forgotten, "txtAgain", "New");
    ClickButton(forgotten, "cmdOK");
  });
  ClickButton(*window, "fcmdEnter");
  EXPECT_TRUE(loggedIn.isEmpty());
  EXPECT_EQ(bench.messages.asked(),
            (QList<Message>{Info("Please enter your password to continue!", "Enter Password"),
                            Info("Your password has been changed.  Please log in with your new password.",
                                 "Password Unlocked...")}));
  // The old password no longer logs in.
  Type(*window, "txtPassword", "Pw");
  test::WhenShown<InvalidPasswordWindow>([](InvalidPasswordWindow& forgotten) { ClickButton(forgotten, "cmdCancel"); });
  ClickButton(*window, "fcmdEnter");
  EXPECT_TRUE(loggedIn.isEmpty());

  // The session could not be set up: the window says so and stays usable.
  logInResult = MakeError(1, "The database is damaged.");
  Type(*window, "txtPassword", "New");
  ClickButton(*window, "fcmdEnter");
  EXPECT_EQ(loggedIn, QStringList{"Ann"});
  EXPECT_EQ(bench.messages.asked().last().title, "Log In Failed");
  EXPECT_TRUE(Child<QWidget>(*window, "fcmdEnter")->isVisibleTo(window.get()));
  EXPECT_FALSE(window->ClosingSoon());

  // The same click with an Ok result succeeds; the account handed to the session holds the new
  // password, and Enter is hidden.
  logInResult = Status::Ok();
  ClickButton(*window, "fcmdEnter");
  EXPECT_TRUE(secrets::MatchesStored(lastAccount.password, "New"));
  EXPECT_FALSE(Child<QWidget>(*window, "fcmdEnter")->isVisibleTo(window.get()));
  EXPECT_TRUE(window->ClosingSoon());
}

TEST_F(LoginWindowTest, DeleteAsksForThePasswordAndConfirmation) {
  Add("Ann", "pw", false);
  auto window = Make();
  window->Load(false);
  const Message question{
      "Are you sure you want to delete this user?  All files and settings for this user will be deleted as well!",
      MessageIcon::Critical, "Delete User?", MessageButtons::YesNo, MessageAnswer::No};
  // Each row scripts its own answers and clicks Delete once: an empty password, the wrong case,
  // the right password answered No, then the right password answered Yes. Only the last row
  // removes the user. The question box defaults to No.
  const struct {
    const char* typed;
    QList<MessageAnswer> answers;
    QList<Message> asked;
    bool remains;
  } rows[] = {
      {"", {}, {Info("You must enter your password to delete this user!", "Enter Password")}, true},
      {"PW", {}, {Info("The password you entered was invalid!", "Invalid Password!", MessageIcon::Critical)}, true},
      {"pw", {MessageAnswer::No}, {question}, true},
      {"pw", {MessageAnswer::Yes}, {question}, false},
  };
  for (const auto& row : rows) {
    // Assigning fresh scripted boxes also clears the recorded list, so each row sees only its own
    // messages.
    bench.messages = ScriptedMessageBoxes(row.answers);
    Type(*window, "txtPassword", row.typed);
    ClickButton(*window, "fcmdDelete");
    // The password box shows even for a user who logs in without one.
    if (row.remains) {
      EXPECT_TRUE(Child<QLineEdit>(*window, "txtPassword")->isVisibleTo(window.get()));
    }
    EXPECT_EQ(bench.messages.asked(), row.asked) << row.typed;
    EXPECT_EQ(accounts.ListUsers().size(), row.remains ? 1 : 0) << row.typed;
  }
  // With the last user deleted, the list is empty, the width returns to the no-user 354 and the
  // password box is cleared.
  EXPECT_EQ(RowCount(*Child<QListView>(*window, "lstUsers")), 0);
  EXPECT_EQ(window->width(), 354);
  EXPECT_TRUE(Child<QLineEdit>(*window, "txtPassword")->text().isEmpty());
}

// Load(false) ignores the stored name. Load(true) matches 'ANN' to the listed 'Ann', starts the
// session without a password, returns false and leaves the window hidden and closing.
TEST_F(LoginWindowTest, AutomaticLoginOnlyOnTheFirstLoad) {
  Add("Ann", "pw", true);
  settings.SetText(settings_keys::kAutoLoginName, "ANN");
  auto second = Make();
  EXPECT_TRUE(second->Load(false));
  EXPECT_TRUE(loggedIn.isEmpty());

  auto first = Make();
  EXPECT_FALSE(first->Load(true));
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(loggedIn, QStringList{"Ann"});  // in the list's spelling, no password asked
  EXPECT_TRUE(secrets::MatchesStored(lastAccount.password, "pw"));
  EXPECT_TRUE(first->ClosingSoon());
  settings.Remove(settings_keys::kAutoLoginName);
}

// A failed automatic login leaves the window on the user it tried, and
// whoever is highlighted afterwards is the one Enter and Delete act on.
TEST_F(LoginWindowTest, AFailedAutomaticLoginHighlightsTheUserItActsOn) {
  // Accounts persist across rows, so the second row starts with Dee still present: deleting Cal
  // there leaves Dee and Eve. The first row fails in the session callback; the second overwrites
  // the automatic user's account file so that reading it fails.
  const struct {
    const char* other;  // listed first
    const char* automatic;
    bool damagedAccount;  // else the session cannot be set up
    QStringList left;
  } rows[] = {{"Bob", "Dee", false, {"Dee"}}, {"Cal", "Eve", true, {"Dee", "Eve"}}};
  for (const auto& row : rows) {
    Add(row.other, "opw", true);
    Add(row.automatic, "apw", true);
    // The stored name is lower-cased, so matching must ignore case to pick the listed user.
    settings.SetText(settings_keys::kAutoLoginName, QString(row.automatic).toLower());
    logInResult = Status::Ok();
    if (row.damagedAccount) {
      QFile account(bench.install.paths().AccountFile(row.automatic));
      ASSERT_TRUE(account.open(QIODevice::WriteOnly | QIODevice::Truncate));
      account.write("not an account");
    } else {
      logInResult = Error{0, "the database is damaged", {}};
    }
    auto window = Make();
    // After the failed automatic login, Load(true) returns true because the window stays up for a
    // manual choice.
    EXPECT_TRUE(window->Load(true));
    auto* users = Child<QListView>(*window, "lstUsers");
    ASSERT_TRUE(users->currentIndex().isValid());
    EXPECT_EQ(CurrentText(*users), row.automatic);

    // Picking the other user in the list makes that user the one deleted.
    PickRow(*users, 0);
    bench.messages = ScriptedMessageBoxes({MessageAnswer::Yes});
    Type(*window, "txtPassword", "opw");
    ClickButton(*window, "fcmdDelete");
    EXPECT_EQ(accounts.ListUsers(), row.left) << row.automatic;
  }
  settings.Remove(settings_keys::kAutoLoginName);
}

// Clicking the logo hands the configured site address to the shell fake exactly once, with its
// trailing slash removed.
TEST_F(LoginWindowTest, ThePictureOpensTheProductSite) {
  settings.SetText(kProductSiteSetting, "http://127.0.0.1:9/");
  auto window = Make();
  window->Load(false);
  test::Click(Child<QLabel>(*window, "picLogo"), {5, 5});
  ASSERT_EQ(bench.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench.fakes.shell.calls[0].program, "http://127.0.0.1:9");
  settings.Remove(kProductSiteSetting);
}

TEST_F(LoginWindowTest, NewUserWindowTabsInTheOrderOfItsForm) {
  NewUserWindow window(bench.Context(), accounts);
  window.show();
  // Walks the focus chain from txtUser for seven steps and compares the object names with the
  // form's order.
  EXPECT_EQ(test::TabStops(Child<QLineEdit>(window, "txtUser"), 7),
            QStringList({"txtUser", "chkRequire", "txtPassword", "txtQuestion", "txtAnswer", "cmdSave", "cmdCancel"}));
}

TEST_F(LoginWindowTest, NewUserWindowTextsRefusalsAndTheStoredUser) {
  Add("Bob", "pw", false);
  NewUserWindow window(bench.Context(), accounts);
  window.show();
  EXPECT_EQ(window.Frame()->Caption(), "Create New User");
  const QStringList labels = test::LabelTexts(window);
  // The expected label texts are matched exactly, trailing spaces included.
  for (const char* text : {"User Name:", "Secret Password: ", "Secret Question:", "Secret Answer: ", "(case sensitive)",
                           "Please choose a unique User Name and Password for this User. "})
    EXPECT_TRUE(labels.contains(text)) << text;
  EXPECT_EQ(Child<QCheckBox>(window, "chkRequire")->text(), "Require Password to Log In");
  EXPECT_EQ(Caption(window, "cmdSave"), "Add User");
  EXPECT_EQ(Caption(window, "cmdCancel"), "Cancel");
  const struct {
    const char* field;
    int limit;
  } limits[] = {{"txtUser", 25}, {"txtPassword", 25}, {"txtQuestion", 50}, {"txtAnswer", 50}};
  for (const auto& row : limits) EXPECT_EQ(Child<QLineEdit>(window, row.field)->maxLength(), row.limit) << row.field;
  EXPECT_EQ(Child<QLineEdit>(window, "txtPassword")->echoMode(), QLineEdit::Password);

  const struct {
    const char* name;
    const char* password;
    const char* question;
    const char* answer;
    const char* title;
    const char* focus;
  } refusals[] = {
      {" ", "", "", "", "Enter User Name", "txtUser"},
      {"Cy", "", "", "", "Enter Password", "txtPassword"},
      {"Cy", "p", "", "", "Enter Secret Question", "txtQuestion"},
      {"Cy", "p", "q", "", "Enter Secret Answer", "txtAnswer"},
      {" bob ", "p", "q", "a", "User Name in Use", "txtUser"},
      {"x\\y", "p", "q", "a", "Invalid User Name", "txtUser"},
  };
  // The window is made active before the refusals, which move focus to the box in error.
  QApplication::setActiveWindow(&window);
  for (const auto& row : refusals) {
    Type(window, "txtUser", row.name);
    Type(window, "txtPassword", row.password);
    Type(window, "txtQuestion", row.question);
    Type(window, "txtAnswer", row.answer);
    ClickButton(window, "cmdSave");
    EXPECT_EQ(bench.messages.asked().last().title, row.title);
    EXPECT_EQ(window.focusWidget(), Child<QWidget>(window, row.focus)) << row.title;
    EXPECT_FALSE(window.ClosingSoon());
  }
  EXPECT_EQ(Child<QLineEdit>(window, "txtUser")->text(), "x\\y");  // trimmed once all four are filled

  // Checking the require box moves focus to the password box. The surrounding spaces are trimmed
  // from the stored name, which lists after Bob and requires a password.
  Type(window, "txtUser", "  Cy  ");
  Child<QCheckBox>(window, "chkRequire")->click();
  EXPECT_EQ(window.focusWidget(), Child<QWidget>(window, "txtPassword"));
  ClickButton(window, "cmdSave");
  EXPECT_TRUE(window.ClosingSoon());
  EXPECT_EQ(accounts.ListUsers(), (QStringList{"Bob", "Cy"}));
  EXPECT_TRUE(accounts.ReadAccount("Cy")->requiresPassword);
}

// Return in any of the four boxes runs the same Add User check, so an empty form always gets the
// user-name refusal first, exactly once. A filled form saves and closes.
TEST_F(LoginWindowTest, ReturnInEveryNewUserBoxRunsAddUser) {
  const auto pressReturn = [](QWidget& window, const char* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(Child<QLineEdit>(window, box), &press);
  };
  for (const char* box : {"txtUser", "txtPassword", "txtQuestion", "txtAnswer"}) {
    NewUserWindow empty(bench.Context(), accounts);
    empty.show();
    bench.messages = ScriptedMessageBoxes();
    pressReturn(empty, box);
    ASSERT_EQ(bench.messages.asked().size(), 1) << box;
    EXPECT_EQ(bench.messages.asked()[0].title, "Enter User Name") << box;
  }
  NewUserWindow filled(bench.Context(), accounts);
  filled.show();
  Type(filled, "txtUser", "Cy");
  Type(filled, "txtPassword", "p");
  Type(filled, "txtQuestion", "q");
  Type(filled, "txtAnswer", "a");
  pressReturn(filled, "txtAnswer");
  EXPECT_TRUE(filled.ClosingSoon());
  EXPECT_EQ(accounts.ListUsers(), QStringList{"Cy"});
}

TEST_F(LoginWindowTest, ForgottenPasswordWindowClosesAfterEitherAnswer) {
  Add("Ann", "pw", true);
  // The wrong-case answer closes the window after its refusal. New passwords that differ keep it
  // open. The right answer with matching passwords changes the password, and only that row changes
  // what is stored.
  const struct {
    const char* typed;
    const char* again;
    Message told;
    bool closes;
  } rows[] = {
      {"rex", "new", Info("Incorrect answer...", "Incorrect...", MessageIcon::Critical), true},
      {"Rex", "ne", Info("The two new passwords differ.  Please type the same password twice.", "Enter Password"),
       false},
      {"Rex", "new",
       Info("Your password has been changed.  Please log in with your new password.", "Password Unlocked..."), true},
  };
  for (const auto& row : rows) {
    // A fresh window per row, so one row's closing never affects the next.
    InvalidPasswordWindow window(bench.Context(), accounts, {"Ann", "Pet?"});
    window.show();
    EXPECT_EQ(window.Frame()->Caption(), "Invalid Password!");
    EXPECT_TRUE(test::LabelTexts(window).contains(
        "You have entered an invalid password.  If you forgot your password, you may answer the secret question "
        "below, or click Cancel to try your password again."));
    Type(window, "txtAnswer", row.typed);
    Type(window, "txtNewPassword", "new");
    Type(window, "txtAgain", row.again);
    EXPECT_EQ(Child<QLineEdit>(window, "txtNewPassword")->echoMode(), QLineEdit::Password);
    ClickButton(window, "cmdOK");
    EXPECT_EQ(bench.messages.asked().last(), row.told);
    EXPECT_EQ(window.ClosingSoon(), row.closes);
  }
  EXPECT_TRUE(secrets::MatchesStored(accounts.ReadAccount("Ann")->password, "new"));
}

// UnlockPasswordBook checks the typed text against Ann's stored password. 'pw' fails on case,
// leaving the open callback uncalled and the window up; 'Pw' opens the book once and closes the
// prompt, which stays on top of other windows.
TEST_F(LoginWindowTest, PasswordBookPromptChecksTheStoredPassword) {
  Add("Ann", "Pw", false);
  auto db = storage::Database::Open(bench.install.paths().UserDatabase("Ann"));
  ASSERT_TRUE(db.ok());
  int opened = 0;
  auto unlock = [&](const QString& typed) { return login::UnlockPasswordBook(accounts, "Ann", **db, typed); };
  EnterPasswordWindow window(bench.Context(), unlock, [&opened](const secrets::BookKey&) { ++opened; });
  window.show();
  EXPECT_EQ(window.Frame()->Caption(), "Enter Password");
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(test::LabelTexts(window).contains(
      "For your security, your password is required to use this feature.  Please enter it in the box below."));
  Type(window, "txtPassword", "pw");
  ClickButton(window, "cmdOK");
  EXPECT_EQ(bench.messages.asked().last(),
            Info("That is not the correct password.", "Invalid Password...", MessageIcon::Critical));
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(window.ClosingSoon());
  Type(window, "txtPassword", "Pw");
  ClickButton(window, "cmdOK");
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(window.ClosingSoon());
}

}  // namespace
}  // namespace brindale::app
