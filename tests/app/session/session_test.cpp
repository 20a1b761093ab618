/*
 * Tests ProgramSession over fake services and a clock pinned to 8:00 on 2 March 2004. Logging in
 * records the time and plays a sound. The first Today in History note comes before the month view
 * and leads to the manual. Logging out and exiting ask only while other windows are open. Also
 * covered: a damaged user database, automatic login, a full walk through the real windows, and the
 * note window on its own. The fixture's factory counts each month view it is asked for and shows a
 * plain skinned window in its place.
 */
#include <QCheckBox>
#include <QFile>
#include <QListView>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/history/today_in_history_window.h"
#include "app/login/new_user_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "core/storage/database.h"
#include "support/peer_support.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::PickRow;

class SessionTest : public ::testing::Test {
 protected:
  // The automatic login name is cleared before and after each test, so a name left in the program
  // settings cannot log a user in by itself.
  SessionTest() { settings.Remove(settings_keys::kAutoLoginName); }
  ~SessionTest() override { settings.Remove(settings_keys::kAutoLoginName); }

  void Add(const QString& name, const QString& password = "pw") {
    UserAccounts accounts(bench.install.paths(), settings_keys::kDefaultAccountKey, clock);
    ASSERT_TRUE(accounts.CreateUser({name, password, "Pet", "Rex", false}).ok());
  }
  void EnterAs(const QString& name) {
    LoginWindow* login = session.loginWindow();
    ASSERT_TRUE(login);
    PickRow(*Child<QListView>(*login, "lstUsers"), name);
    ClickButton(*login, "fcmdEnter");
  }
  // Logs in with the introduction of Today in History closed.
  void LogInToTheMonthView(const QString& name) {
    session.LoadLogin();
    EnterAs(name);
    // Closing the note, when it appears, lets the session go on to the month view.
    if (auto* note = test::ShownWindow<TodayInHistoryWindow>()) ClickButton(*note, "cmdClose");
    // The login window closes later rather than at once, so events are spun until it is gone and
    // the month view exists.
    ASSERT_TRUE(test::SpinEventsUntil([this] { return session.monthView() && !session.loginWindow(); }));
  }
  QStringList Sounds(const char* what) const {
    QStringList paths;
    // The fake sound player records each call with its kind, such as "once" or "wait", and the
    // file path.
    for (const auto& call : bench.fakes.sound.calls)
      if (call.what == what) paths << call.path;
    return paths;
  }

  // The pinned time gives the recorded last login "3/2/2004 8:00:00 AM" and matches the "03/02"
  // note used below.
  test::PinnedClock pinned{QDateTime(QDate(2004, 3, 2), QTime(8, 0))};
  FixedClock& clock = pinned.clock;
  test::WindowBench bench;
  ProgramSettings settings;
  int monthViewsMade = 0;
  // The session is declared after bench, settings and clock, so they are already built when its
  // constructor takes them.
  ProgramSession session{bench.install.paths(),
                         settings,
                         bench.skin,
                         bench.messages,
                         bench.dialogs,
                         bench.fakes.services(),
                         [this](ProgramSession& s) {
                           ++monthViewsMade;
                           auto* view = new SkinnedWindow(s.context());
                           view->show();
                           return view;
                         }};
};

TEST_F(SessionTest, LoginRecordsItselfAndTheFirstNoteLeadsToTheMonthViewAndManual) {
  Add("Ann");
  session.LoadLogin();
  EnterAs("Ann");
  EXPECT_EQ(session.session().CurrentUser(), "Ann");
  EXPECT_EQ(session.accounts().ReadAccount("Ann")->lastLogin, "3/2/2004 8:00:00 AM");
  EXPECT_EQ(Sounds("once"), QStringList{bench.install.paths().UserLoginSound("Ann")});

  auto* note = test::ShownWindow<TodayInHistoryWindow>();
  ASSERT_TRUE(note);
  EXPECT_EQ(Child<QLabel>(*note, "lblDate")->text(), "About Today In History");
  // No month view is made while the note is still open.
  EXPECT_EQ(monthViewsMade, 0);
  // Unchecking the box is stored as showdayinhist false when the note closes.
  Child<QCheckBox>(*note, "chkShow")->setChecked(false);
  ClickButton(*note, "cmdClose");
  ASSERT_TRUE(test::SpinEventsUntil([this] { return session.monthView() && !session.loginWindow(); }));
  // Exactly one shell call is expected, which opens the manual after this first note.
  ASSERT_EQ(bench.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench.fakes.shell.calls[0].program, bench.install.paths().Manual());
  auto& record = session.session().settings();
  // The note's date is set to today, so the note is not shown again on the same day.
  EXPECT_EQ(record.Field("currentdayinhist").toDateTime().date(), clock.Today());
  EXPECT_EQ(record.Field("showdayinhist"), QVariant(false));
}

TEST_F(SessionTest, LogOutAsksWhileOtherWindowsAreOpenAndOnlyYesGoesOn) {
  Add("Ann");
  LogInToTheMonthView("Ann");
  QPointer<SkinnedWindow> monthView = session.monthView();
  SkinnedWindow other(session.context());
  other.show();
  // No and Cancel each stop the logout. The loop runs twice, using up both scripted answers.
  bench.messages.Script({MessageAnswer::No, MessageAnswer::Cancel});
  for (int i = 0; i < 2; ++i) {
    session.LogOut();
    EXPECT_TRUE(monthView->isVisible());
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(session.session().CurrentUser(), "Ann");
    EXPECT_FALSE(session.loginWindow());
  }
  ASSERT_EQ(bench.messages.asked().size(), 2);
  EXPECT_EQ(bench.messages.asked()[0],
            (Message{"You still have other windows open, Logging Out will cause any unsaved changes to be lost, do "
                     "you want to Log-Out?",
                     MessageIcon::Critical,
                     "Log Out?",
                     MessageButtons::YesNoCancel,
                     {}}));

  // Only Yes goes on: every window is hidden, the user is cleared, the login window is shown and
  // the logout sound plays.
  bench.messages.Script({MessageAnswer::Yes});
  session.LogOut();
  EXPECT_FALSE(other.isVisible());
  EXPECT_FALSE(monthView->isVisible());
  EXPECT_TRUE(session.session().CurrentUser().isEmpty());
  ASSERT_TRUE(session.loginWindow());
  EXPECT_TRUE(session.loginWindow()->isVisible());
  EXPECT_EQ(Sounds("once").last(), bench.install.paths().UserLogoutSound("Ann"));
  // The month view is deleted later, so the guarded pointer turns null only after events are spun.
  EXPECT_TRUE(test::SpinEventsUntil([&monthView] { return !monthView; }));
}

TEST_F(SessionTest, ExitWithoutOtherWindowsWaitsForTheSoundAndEnds) {
  Add("Ann");
  LogInToTheMonthView("Ann");
  bool ended = false;
  QObject::connect(&session, &ProgramSession::ProgramEnded, [&ended] { ended = true; });
  // With no other window open, nothing is asked. The logout sound is played with the "wait" kind
  // before ProgramEnded is emitted.
  session.ExitProgram();
  EXPECT_TRUE(bench.messages.asked().isEmpty());
  EXPECT_EQ(Sounds("wait"), QStringList{bench.install.paths().UserLogoutSound("Ann")});
  EXPECT_TRUE(test::SpinEventsUntil([&ended] { return ended; }));
  EXPECT_FALSE(session.loginWindow());
}

TEST_F(SessionTest, ADamagedUserDatabaseLeavesTheLoginWindowToOtherUsers) {
  Add("Ann");
  Add("Bob");
  QFile db(bench.install.paths().UserDatabase("Ann"));
  ASSERT_TRUE(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Filling the file with bytes that are not a database makes Ann's login fail.
  db.write(QByteArray(8192, '\x01'));
  db.close();

  session.LoadLogin();
  EnterAs("Ann");
  ASSERT_EQ(bench.messages.asked().size(), 1);
  EXPECT_EQ(bench.messages.asked()[0].title, "Log In Failed");
  EXPECT_EQ(bench.messages.asked()[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(bench.messages.asked()[0].text.startsWith("Ann cannot log in now"));
  LoginWindow* login = session.loginWindow();
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->isVisible());
  // The login window stays open and usable, so another user can still enter.
  EXPECT_FALSE(login->ClosingSoon());
  EXPECT_TRUE(session.session().CurrentUser().isEmpty());
  EXPECT_EQ(monthViewsMade, 0);

  EnterAs("Bob");
  EXPECT_EQ(session.session().CurrentUser(), "Bob");
  EXPECT_TRUE(login->ClosingSoon());
  if (auto* note = test::ShownWindow<TodayInHistoryWindow>()) ClickButton(*note, "cmdClose");
}

TEST_F(SessionTest, AutomaticLoginHappensOnlyOnTheRunsFirstLoad) {
  Add("Ann");
  // The stored name "aNN" still logs in Ann, so the name is matched regardless of case.
  settings.SetText(settings_keys::kAutoLoginName, "aNN");
  session.LoadLogin();
  EXPECT_EQ(session.session().CurrentUser(), "Ann");
  ASSERT_TRUE(session.loginWindow());
  // During automatic login the login window exists but is never shown.
  EXPECT_FALSE(session.loginWindow()->isVisible());
  if (auto* note = test::ShownWindow<TodayInHistoryWindow>()) ClickButton(*note, "cmdClose");
  ASSERT_TRUE(test::SpinEventsUntil([this] { return session.monthView() && !session.loginWindow(); }));

  // After logging out, no automatic login happens again: the login window is shown and no user is
  // set.
  session.LogOut();
  ASSERT_TRUE(session.loginWindow());
  EXPECT_TRUE(session.loginWindow()->isVisible());
  EXPECT_TRUE(session.session().CurrentUser().isEmpty());
}

// New user, login, the first note, the month view, the next month, log
// out through its menu, log in again straight to the month view, and exit
// through its frame.
TEST_F(SessionTest, FromANewUserToExitThroughTheWindows) {
  // A second session built with the real MonthWindowFactory is used here instead of the fixture's
  // counting factory.
  ProgramSession program(bench.install.paths(), settings, bench.skin, bench.messages, bench.dialogs,
                         bench.fakes.services(), MonthWindowFactory());
  program.LoadLogin();
  test::WhenShown<NewUserWindow>([](NewUserWindow& added) {
    test::Type(added, "txtUser", "Ann");
    test::Type(added, "txtPassword", "pw");
    test::Type(added, "txtQuestion", "Pet");
    test::Type(added, "txtAnswer", "Rex");
    ClickButton(added, "cmdSave");
  });
  // Add opens the new user window, which the handler above fills and saves. Enter is then clicked
  // without picking a row, and the note still appears.
  ClickButton(*program.loginWindow(), "fcmdAdd");
  ClickButton(*program.loginWindow(), "fcmdEnter");
  auto* note = test::ShownWindow<TodayInHistoryWindow>();
  ASSERT_TRUE(note);
  ClickButton(*note, "cmdClose");
  ASSERT_TRUE(test::SpinEventsUntil([&program] { return program.monthView() && !program.loginWindow(); }));

  auto* month = qobject_cast<MonthWindow*>(program.monthView());
  ASSERT_TRUE(month);
  EXPECT_TRUE(month->isVisible());
  // The month view opens on March, the pinned clock's month, and Next moves it to April.
  EXPECT_EQ(month->CurrentMonthDate().month(), 3);
  qobject_cast<moviebutton::MovieButton*>(month->NextButton())->Click();
  EXPECT_EQ(month->CurrentMonthDate().month(), 4);

  month->Presenter().OpenBarMenu(0);
  month->Presenter().BarMenuClicked(int(month->Presenter().OpenMenuEntries().indexOf("|Log Out")));
  ASSERT_TRUE(program.loginWindow());
  EXPECT_TRUE(program.loginWindow()->isVisible());
  ASSERT_TRUE(test::SpinEventsUntil([&program] { return !program.monthView(); }));

  bool ended = false;
  QObject::connect(&program, &ProgramSession::ProgramEnded, [&ended] { ended = true; });
  ClickButton(*program.loginWindow(), "fcmdEnter");  // today's note was had: the month view at once
  ASSERT_TRUE(test::SpinEventsUntil([&program] { return program.monthView() && !program.loginWindow(); }));
  emit program.monthView()->Frame()->OnClose();
  EXPECT_TRUE(test::SpinEventsUntil([&ended] { return ended; }));
  EXPECT_EQ(Sounds("wait"), QStringList{bench.install.paths().UserLogoutSound("Ann")});
  EXPECT_TRUE(bench.messages.asked().isEmpty());
}

// The window on its own: the note of the day from the user's file, or none.
TEST_F(SessionTest, TodayInHistoryShowsTheDaysNoteOrClosesUnseen) {
  Add("Ann");
  const QString notes = bench.install.paths().UserTodayInHistory("Ann");
  QFile file(notes);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Each note is a "year - text" line under its date line. The label is expected to show the part
  // before the dash, "1836 ", and the text box the part after it.
  file.write("03/02\n1836 - Texas declares its independence.\n");
  file.close();
  auto db = storage::Database::Open(bench.install.paths().UserDatabase("Ann"));
  auto record = (*db)->OpenTable("tblUserSettings");
  ASSERT_TRUE(record.ok());
  ASSERT_TRUE(record->Edit().ok());
  // The note's date is set to 1 March, so the 2 March row counts as a new day and shows its note.
  // 3 March has no entry in the file, so that window closes unseen.
  ASSERT_TRUE(record->SetField("currentdayinhist", QDate(2004, 3, 1)).ok());
  ASSERT_TRUE(record->Update().ok());

  const struct {
    QDate today;
    bool shown;
  } rows[] = {{QDate(2004, 3, 2), true}, {QDate(2004, 3, 3), false}};
  for (const auto& row : rows) {
    clock.Set(QDateTime(row.today, QTime(8, 0)));
    int monthViews = 0;
    // The callback counts requests for the month view. It is expected once per row: when the shown
    // note is closed, or straight away when there is nothing to show.
    TodayInHistoryWindow window(bench.Context(), *record, notes, [&monthViews] { ++monthViews; });
    EXPECT_EQ(window.Frame()->Caption(), QString::fromUtf8("Today in History -- Brindale\u2122 v 2.5"));
    EXPECT_EQ(Child<QCheckBox>(window, "chkShow")->text(), "Show Me These!");
    EXPECT_EQ(window.Load(), row.shown);
    if (row.shown) {
      EXPECT_EQ(Child<QLabel>(window, "lblDate")->text(), "1836 ");
      EXPECT_EQ(Child<QTextBrowser>(window, "txtDat")->toPlainText(), " Texas declares its independence.");
      EXPECT_EQ(monthViews, 0);
      emit window.Frame()->OnClose();
    }
    EXPECT_EQ(monthViews, 1);
    EXPECT_EQ(record->Field("currentdayinhist").toDateTime().date(), row.today);
  }
  EXPECT_TRUE(bench.fakes.shell.calls.empty());  // the manual opens only after the introduction
}

}  // namespace
}  // namespace brindale::app
