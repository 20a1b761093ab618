/*
 * Drives the address book and password book windows against a test calendar database. Their
 * message boxes and text prompts are answered from scripts on a shared bench, and the test reads
 * back what they asked and what they stored. Prompts and Titles flatten the bench's records into
 * caption and title lists, so a test can check the whole sequence of questions in order. Each
 * answer is scripted before the click that asks for it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>

#include "app/contacts/address_book_window.h"
#include "app/passbook/password_book_window.h"
#include "controls/datewheel/date_popup.h"
#include "core/storage/database.h"
#include "support/calendar_test_db.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::PickRow;

class BookWindowsTest : public ::testing::Test {
 protected:
  // The captions of the text prompts asked so far.
  QStringList Prompts() const {
    QStringList captions;
    for (const AskedDialog& asked : bench.dialogs.asked()) captions << asked.caption;
    return captions;
  }
  QStringList Titles() const {
    QStringList titles;
    for (const Message& m : bench.messages.asked()) titles << m.title;
    return titles;
  }

  // Supplies the window context: scripted messages and dialogs, and fake services that record
  // shell calls.
  test::WindowBench bench;
  test::CalendarDb cal;
};

// The three questions of a changed contact, answered through the window.
TEST_F(BookWindowsTest, AddressBookAsksBeforeChangesAreLost) {
  // Two contacts; the first is selected when the window opens.
  cal.AddContact("ann", {});
  cal.AddContact("bob", {});
  AddressBookWindow book(bench.Context(), cal.db());
  auto* names = Child<QListView>(book, "lstNames");
  auto* first = Child<QLineEdit>(book, "txtFirst");
  EXPECT_EQ(names->currentIndex().row(), 0);
  // The name label pads the display name with a space on each side.
  EXPECT_EQ(Child<QLabel>(book, "lblName")->text(), " ann ");
  // Editing a field marks the entry changed, which makes each following action ask first.
  first->setText("Ann");

  // Another contact, answered Cancel: the changed one stays shown.
  bench.messages.Script({MessageAnswer::Cancel});
  // Picking another row asks to save; Cancel keeps row 0 selected and the edit in place.
  PickRow(*names, 1);
  EXPECT_EQ(names->currentIndex().row(), 0);
  EXPECT_EQ(first->text(), "Ann");
  // Cancel (revert), answered No: still changed.
  bench.messages.Script({MessageAnswer::No});
  // Revert asks to discard; No keeps the edit.
  ClickButton(book, "cmdRevert");
  EXPECT_EQ(first->text(), "Ann");
  // Close, answered Yes: saved, then the window goes.
  bench.messages.Script({MessageAnswer::Yes});
  // Close asks to save again; Yes saves before the window starts closing.
  ClickButton(book, "cmdClose");
  EXPECT_TRUE(book.ClosingSoon());
  // The titles in order show that each action asked exactly one question.
  EXPECT_EQ(Titles(), QStringList({"Save entry?", "Discard Changes?", "Save entry?"}));
  // The saved first name is found through the row's display name.
  EXPECT_EQ(cal.db().Scalar("SELECT firstname FROM tblAddresses WHERE display = 'ann'")->toString(), "Ann");
}

TEST_F(BookWindowsTest, AddressBookEmailsAndTheEmptyBook) {
  AddressBookWindow empty(bench.Context(), cal.db());
  // With no contacts, the tab of detail fields is hidden until one is added.
  EXPECT_FALSE(Child<QWidget>(empty, "msTab")->isVisibleTo(&empty));
  // The three texts answer, in order, Add's nickname prompt and two email prompts.
  bench.dialogs.ScriptTexts({"Ann", "a/b", "ann@example.org"});
  ClickButton(empty, "cmdAdd");
  EXPECT_TRUE(Child<QWidget>(empty, "msTab")->isVisibleTo(&empty));
  Child<QPushButton>(empty, "cmdAddEmail")->click();
  // "a/b" is refused with a message.
  ASSERT_EQ(Titles(), QStringList({"Invalid Address"}));
  Child<QPushButton>(empty, "cmdAddEmail")->click();
  EXPECT_EQ(Prompts(), QStringList({"Enter Nick Name", "Enter E-Mail Address", "Enter E-Mail Address"}));
  ClickButton(empty, "cmdSave");
  EXPECT_EQ(Child<QLabel>(empty, "lblStatus")->text(), "Entry Saved...");
  // The single accepted address is stored followed by a '/'.
  EXPECT_EQ(cal.db().Scalar("SELECT email FROM tblAddresses")->toString(), "ann@example.org/");
  // A second save with nothing changed reports no changes and writes nothing new.
  ClickButton(empty, "cmdSave");
  EXPECT_EQ(Child<QLabel>(empty, "lblStatus")->text(), "No Changes...");
  // Compose hands the stored address to the shell service under the mail scheme.
  Child<QPushButton>(empty, "cmdCompose")->click();
  ASSERT_EQ(bench.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench.fakes.shell.calls[0].program, "mailto:ann@example.org");
}

TEST_F(BookWindowsTest, ALeapDayBirthdayIsPickedSavedAndShownAgain) {
  cal.AddContact("leap", {});
  AddressBookWindow book(bench.Context(), cal.db());
  // A contact with no birthday shows Unspecified, while the picker holds its placeholder date.
  EXPECT_EQ(Child<QLabel>(book, "lblBday")->text(), "Unspecified");
  EXPECT_EQ(book.DatePicker()->GetDate(), QDate(1900, 1, 1));
  Child<QPushButton>(book, "cmdSetBday")->click();
  EXPECT_TRUE(book.DatePicker()->isVisibleTo(&book));
  // A leap day must survive picking, saving and reloading.
  book.DatePicker()->SetDate(QDate(2000, 2, 29));
  // DayClicked hides the picker and copies its date into the label in M/D/YYYY form.
  emit book.DatePicker()->DayClicked();
  EXPECT_FALSE(book.DatePicker()->isVisibleTo(&book));
  EXPECT_EQ(Child<QLabel>(book, "lblBday")->text(), "2/29/2000");
  ClickButton(book, "cmdSave");
  // Stored as date-time text at midnight.
  EXPECT_EQ(cal.db().Scalar("SELECT birthdate FROM tblAddresses")->toString(), "2000-02-29 00:00:00");
  // A new window reads it back into both the label and the picker.
  AddressBookWindow again(bench.Context(), cal.db());
  EXPECT_EQ(Child<QLabel>(again, "lblBday")->text(), "2/29/2000");
  EXPECT_EQ(again.DatePicker()->GetDate(), QDate(2000, 2, 29));
}

TEST_F(BookWindowsTest, PasswordBookShowsThePasswordAndOpensItsAddress) {
  // A stored entry with an empty URL.
  cal.Run("INSERT INTO tblPasswords (passwordname, UserName, Password, URL) VALUES ('bank', 'me', 's3cr%t', '')");
  PasswordBookWindow book(bench.Context(), cal.db(), secrets::BookKey::Random());
  EXPECT_EQ(Child<QLineEdit>(book, "txtPassword")->text(), "s3cr%t");
  // The password is shown unmasked.
  EXPECT_EQ(Child<QLineEdit>(book, "txtPassword")->echoMode(), QLineEdit::Normal);
  // The open button appears only once the URL box has text.
  EXPECT_FALSE(Child<QWidget>(book, "cmdOpen")->isVisibleTo(&book));
  Child<QLineEdit>(book, "txtURL")->setText("bank.example");
  EXPECT_TRUE(Child<QWidget>(book, "cmdOpen")->isVisibleTo(&book));
  ClickButton(book, "cmdOpen");
  ASSERT_EQ(bench.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench.fakes.shell.calls[0].program, "http://bank.example");
  ClickButton(book, "cmdRevert");  // scripted nothing: the default is No
  EXPECT_EQ(Titles(), QStringList({"Discard Changes?"}));
  // No to discarding keeps the URL edit, so the book is still dirty.
  EXPECT_TRUE(book.Book().dirty());
}

// Values longer than the boxes take when typed (from an older file, the
// command line or another program) are shown and saved whole.
TEST_F(BookWindowsTest, PasswordBookKeepsStoredValuesLongerThanItsBoxesTake) {
  // The URL is the 13 characters of "bank.example/" plus 300, 313 in all.
  const QString name(150, u'n'), password(120, u'p'), url = "bank.example/" + QString(300, u'u');
  cal.Run("INSERT INTO tblPasswords (passwordname, UserName, Password, URL) VALUES ('bank', ?, ?, ?)",
          {name, password, url});
  // One key for both windows, so the second can read what the first saved.
  const secrets::BookKey key = secrets::BookKey::Random();
  {
    PasswordBookWindow book(bench.Context(), cal.db(), key);
    EXPECT_EQ(Child<QLineEdit>(book, "txtUsername")->text(), name);
    EXPECT_EQ(Child<QLineEdit>(book, "txtPassword")->text(), password);
    EXPECT_EQ(Child<QLineEdit>(book, "txtURL")->text(), url);
    // Changing only the notes makes the save rewrite the entry with the long fields as they were
    // loaded.
    Child<QPlainTextEdit>(book, "rtbNotes")->setPlainText("changed");
    ClickButton(book, "cmdSave");
  }
  PasswordBookWindow again(bench.Context(), cal.db(), key);
  EXPECT_EQ(Child<QLineEdit>(again, "txtUsername")->text(), name);
  EXPECT_EQ(Child<QLineEdit>(again, "txtPassword")->text(), password);
  EXPECT_EQ(Child<QLineEdit>(again, "txtURL")->text(), url);
}

}  // namespace
}  // namespace brindale::app
