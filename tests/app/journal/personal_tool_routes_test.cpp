/*
 * Drives the month view's routes to the personal tools through a month-view session fixture: the
 * journal editor and manager, the address book and the password book. Route sends a view request
 * as the month view would, and ShownWindow finds the window it opened. Saving in a tool must mark
 * the month for refresh, and after the month comes back to the front its clickable regions must
 * show what was saved.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/contacts/address_book_window.h"
#include "app/journal/journal_manager_window.h"
#include "app/journal/journal_window.h"
#include "app/login/enter_password_window.h"
#include "app/passbook/password_book_window.h"
#include "controls/datewheel/date_popup.h"
#include "core/calendar/day_items.h"
#include "core/storage/database.h"
#include "support/month_view_session.h"

namespace brindale::app {
namespace {

using monthview::Request;
using test::Child;
using test::ClickButton;
using test::ShownWindow;

// Ann's month view with the program's routes.
class PersonalToolRoutesTest : public test::MonthViewSession {
 protected:
  // A region of the kind whose tip or key holds `what` once the month view
  // has come back to the front.
  bool MonthShows(const QString& kind, const QString& what) {
    // Imitates the month returning to the front, which rebuilds its regions after a save marked it
    // stale; each rebuilt region is then searched.
    month->Presenter().Activated();
    for (const calendar::Clickable& r : month->Presenter().Model()->regions)
      if (r.kind.startsWith(kind) && (r.tooltip.contains(what) || r.key.contains(what))) return true;
    return false;
  }
};

TEST_F(PersonalToolRoutesTest, AJournalEntrySavedFromTheMonthCountsThereAtOnce) {
  Route({Request::NewJournalEntry, QDate(2004, 3, 20)});
  auto* editor = ShownWindow<JournalWindow>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(Child<QLineEdit>(*editor, "txtDescription")->text(), "Journal Entry - 3/20/2004");
  Child<QPlainTextEdit>(*editor, "rtbBody")->setPlainText("Dear diary");
  // The month is not marked before the save and is marked right after it.
  EXPECT_FALSE(month->NeedsRefreshed());
  ClickButton(*editor, "cmdSave");
  EXPECT_TRUE(month->NeedsRefreshed());
  EXPECT_TRUE(MonthShows(calendar::region_kind::kJournal, "3/20/2004"));
  // The editor closes itself after saving; waiting for that keeps the next route from finding it.
  ASSERT_TRUE(test::SpinEventsUntil([] { return !ShownWindow<JournalWindow>(); }));

  // The same day again opens the entry written.
  Route({Request::NewJournalEntry, QDate(2004, 3, 20)});
  editor = ShownWindow<JournalWindow>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(Child<QPlainTextEdit>(*editor, "rtbBody")->toPlainText(), "Dear diary");

  Route({Request::JournalManager, QDate(2004, 3, 20)});
  auto* manager = ShownWindow<JournalManagerWindow>();
  ASSERT_TRUE(manager);
  // A manager opened for a day uses that day's date as its search.
  EXPECT_EQ(manager->HighlightText(), "3/20/2004");
  EXPECT_EQ(Child<QTreeView>(*manager, "lstJournals")->model()->rowCount(), 1);
  // Closed first so that ShownWindow cannot return this editor instead of the one opened from the
  // list.
  editor->close();
  ASSERT_TRUE(test::SpinEventsUntil([] { return !ShownWindow<JournalWindow>(); }));
  // A double click (or Enter) in the list opens the entry in an editor of its own.
  auto* list = Child<QTreeView>(*manager, "lstJournals");
  emit list->activated(list->model()->index(0, 3));
  editor = ShownWindow<JournalWindow>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(Child<QPlainTextEdit>(*editor, "rtbBody")->toPlainText(), "Dear diary");
  // One manager: the menu's entry brings it back with its search.
  Route({Request::JournalManager});
  EXPECT_EQ(ShownWindow<JournalManagerWindow>(), manager);
  EXPECT_EQ(manager->HighlightText(), "3/20/2004");
}

TEST_F(PersonalToolRoutesTest, ABirthdaySavedInTheAddressBookShowsOnTheMonthAtOnce) {
  ASSERT_TRUE(Db().Execute("INSERT INTO tblAddresses (display) VALUES ('Bob')").ok());
  ASSERT_TRUE(Db().Execute("INSERT INTO tblAddresses (display) VALUES ('Al')").ok());
  // The request names Bob, so the book opens on that contact rather than on Al.
  Route({Request::AddressBook, {}, 0, "Bob"});
  auto* book = ShownWindow<AddressBookWindow>();
  ASSERT_TRUE(book);
  EXPECT_EQ(book->Book().CurrentName(), "Bob");
  book->DatePicker()->SetDate(QDate(1960, 3, 10));
  // DayClicked is emitted after SetDate to stand in for picking the day in the popup; the birthday
  // label then shows it.
  emit book->DatePicker()->DayClicked();
  EXPECT_EQ(Child<QLabel>(*book, "lblBday")->text(), "3/10/1960");
  ClickButton(*book, "cmdSave");
  EXPECT_TRUE(month->NeedsRefreshed());
  // An empty kind prefix matches any region kind.
  EXPECT_TRUE(MonthShows(QString(), "Bob's Birthday!"));
}

TEST_F(PersonalToolRoutesTest, ThePasswordBookOpensOnlyForTheLoginPassword) {
  Route({Request::PasswordBook});
  auto* prompt = ShownWindow<EnterPasswordWindow>();
  ASSERT_TRUE(prompt);
  // An empty entry, the wrong letter case and a trailing space are each refused with the same
  // message and the prompt stays open.
  for (const char* wrong : {"", "PW", "pw "}) {
    test::Type(*prompt, "txtPassword", wrong);
    ClickButton(*prompt, "cmdOK");
    EXPECT_EQ(bench.messages.asked().last().text, "That is not the correct password.");
  }
  EXPECT_EQ(bench.messages.asked().size(), 3);
  EXPECT_FALSE(prompt->ClosingSoon());
  EXPECT_FALSE(ShownWindow<PasswordBookWindow>());
  test::Type(*prompt, "txtPassword", "pw");
  ClickButton(*prompt, "cmdOK");
  // The book appears only after the prompt has closed, so the test waits for it.
  ASSERT_TRUE(test::SpinEventsUntil([] { return ShownWindow<PasswordBookWindow>() != nullptr; }));
  EXPECT_EQ(ShownWindow<PasswordBookWindow>()->windowTitle(), "Vaultrix -- Brindale v 2.5");
}

}  // namespace
}  // namespace brindale::app
