/*
 * Tests the shared entry book with the address book and password book kinds, and also the email
 * list and the contact card writer. FakeView answers questions and name prompts from queues and
 * records the names, selection, status and question titles. Book binds an entry book to a fresh
 * test database and to that view. The tests follow the book's cycle: Load fills the list, Edit
 * makes the entry dirty, and Select, Leave, Revert, Add and Delete ask before changes are dropped.
 * Save writes to the database, which tests read back by direct SQL.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/entrybook/entry_book.h"
#include "core/passbook/password_book.h"
#include "support/calendar_test_db.h"

namespace brindale::entrybook {
namespace {

namespace ab = contacts::column;
namespace pb = passbook::column;
using Answer = UserMessage::Answer;

// Answers from a script and records what the book showed.
class FakeView final : public EntryBookView {
 public:
  // Consumed front first; once the queue is empty, Ask falls back to DefaultAnswer for the
  // message.
  std::deque<Answer> answers;
  std::deque<QString> typed;
  // Each question and each text prompt appends its title here, so a test can check which were
  // asked and in what order.
  QStringList asked;  // titles
  QStringList names;
  // Stays -1 until the book selects or shows an entry; both SelectName and ShowEntry overwrite it.
  int selected = -1;
  QString shownName;
  QString status;
  int shown = 0;
  // Book sets this after construction, so ShowEntry can feed an edit back into the book while the
  // entry is being filled.
  EntryBook* book = nullptr;

  Answer Ask(const UserMessage& m) override {
    asked << m.title;
    if (answers.empty()) return DefaultAnswer(m);
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  QString AskForText(const QString&, const QString& title) override {
    asked << title;
    // An exhausted queue returns an empty string, which is how a test cancels a name prompt.
    if (typed.empty()) return {};
    const QString t = typed.front();
    typed.pop_front();
    return t;
  }
  void ShowNames(const QStringList& n) override { names = n; }
  void SelectName(int index) override { selected = index; }
  void ShowEntry(int index, const QString& name, const EntryFields&) override {
    selected = index;
    shownName = name;
    ++shown;
    // A window's change handlers fire while it fills its boxes.
    if (book) book->Edit(ab::kFirstName, QStringLiteral("while loading"));
  }
  void ShowStatus(const QString& text) override { status = text; }
};

// Members are initialized in declaration order, so cal and view exist before book takes the
// database and the view. The constructor body then points the view back at the book.
struct Book {
  explicit Book(const EntryBookKind& kind) : book(cal.db(), kind, view) { view.book = &book; }
  test::CalendarDb cal;
  FakeView view;
  EntryBook book;
};

// Reads one value by SQL without going through the book. The result is dereferenced unchecked, so
// the query must return a row.
QString StoredText(test::CalendarDb& cal, const char* sql) {
  return cal.db().Scalar(QString::fromUtf8(sql))->toString();
}

TEST(AddressBook, TheListIsSortedAndShowsTheNamedEntryOrTheFirst) {
  Book b(contacts::AddressBookKind());
  ASSERT_TRUE(b.book.Load().ok());
  EXPECT_TRUE(b.view.names.isEmpty());
  EXPECT_EQ(b.book.currentIndex(), kNoEntry);
  // The list is sorted without regard to letter case, giving alice, Bob, zed.
  for (const char* name : {"zed", "Bob", "alice"}) b.cal.AddContact(name, {});
  ASSERT_TRUE(b.book.Load(QStringLiteral("zed")).ok());
  EXPECT_EQ(b.view.names, QStringList({"alice", "Bob", "zed"}));
  EXPECT_EQ(b.view.shownName, "zed");
  EXPECT_FALSE(b.book.dirty());  // edits while filling are no changes
  // Finding a name by Load is case-sensitive: "ZED" matches no entry, so no entry is current. Load
  // with no name shows the first entry.
  ASSERT_TRUE(b.book.Load(QStringLiteral("ZED")).ok());
  EXPECT_EQ(b.book.currentIndex(), kNoEntry);
  ASSERT_TRUE(b.book.Load().ok());
  EXPECT_EQ(b.view.shownName, "alice");
}

// The three questions of a changed entry: leaving it, Cancel (revert), and
// what each answer does.
TEST(AddressBook, ChangesAreKeptUntilSavedAndAskedAboutBeforeTheyAreLost) {
  Book b(contacts::AddressBookKind());
  b.cal.AddContact("ann", {});
  b.cal.AddContact("bob", {});
  ASSERT_TRUE(b.book.Load().ok());
  int changes = 0;
  // The callback fires only when a save writes. The count reaches 1 after the Yes on Select and 2
  // after the last Save; the No on Leave and the reverts add nothing.
  b.book.OnChanged([&] { ++changes; });

  // With nothing edited, Save and Revert ask nothing and only report kNoChanges.
  b.book.Save();
  EXPECT_EQ(b.view.status, kNoChanges);
  b.book.Revert();
  EXPECT_EQ(b.view.status, kNoChanges);

  b.book.Edit(ab::kFirstName, QStringLiteral("Ann"));
  EXPECT_TRUE(b.book.dirty());
  // Cancel keeps the changed entry shown and selected.
  b.view.answers = {Answer::Cancel};
  // Moving away from a dirty entry asks "Save entry?". Cancel keeps index 0 in both the book and
  // the view, and nothing is written.
  b.book.Select(1);
  EXPECT_EQ(b.view.asked.takeLast(), "Save entry?");
  EXPECT_EQ(b.book.currentIndex(), 0);
  EXPECT_EQ(b.view.selected, 0);
  EXPECT_TRUE(b.book.dirty());
  EXPECT_EQ(StoredText(b.cal, "SELECT firstname FROM tblAddresses WHERE display = 'ann'"), "");

  // Revert answered No keeps the change; Yes reads the entry again.
  b.view.answers = {Answer::No};
  b.book.Revert();
  EXPECT_EQ(b.view.asked.takeLast(), "Discard Changes?");
  EXPECT_TRUE(b.book.dirty());
  b.view.answers = {Answer::Yes};
  // Yes rereads the stored row, so the first name is empty again.
  b.book.Revert();
  EXPECT_FALSE(b.book.dirty());
  EXPECT_EQ(b.book.fields().value(ab::kFirstName).toString(), "");

  // Yes saves on the way to another entry; No goes on without saving.
  b.book.Edit(ab::kFirstName, QStringLiteral("Ann"));
  b.view.answers = {Answer::Yes};
  // Yes writes the change to the first entry before moving to index 1.
  b.book.Select(1);
  EXPECT_EQ(b.book.currentIndex(), 1);
  EXPECT_EQ(StoredText(b.cal, "SELECT firstname FROM tblAddresses WHERE display = 'ann'"), "Ann");
  b.book.Edit(ab::kFirstName, QStringLiteral("Bobby"));
  b.view.answers = {Answer::No};
  // Leave returns true when the book may be left; No drops the edit without writing it.
  EXPECT_TRUE(b.book.Leave());
  EXPECT_FALSE(b.book.dirty());
  EXPECT_EQ(StoredText(b.cal, "SELECT firstname FROM tblAddresses WHERE display = 'bob'"), "");
  EXPECT_EQ(changes, 1);

  b.book.Edit(ab::kFirstName, QStringLiteral("Bob"));
  b.book.Save();
  EXPECT_EQ(b.view.status, kEntrySaved);
  EXPECT_FALSE(b.book.dirty());
  EXPECT_EQ(changes, 2);
}

// Another window or program deleted the entry while it was being edited:
// Save must not say "saved" when nothing was written.
TEST(AddressBook, SavingAnEntryDeletedMeanwhileSaysSoAndKeepsTheChanges) {
  Book b(contacts::AddressBookKind());
  b.cal.AddContact("ann", {});
  ASSERT_TRUE(b.book.Load().ok());
  b.book.Edit(ab::kFirstName, QStringLiteral("Ann"));
  // The row is deleted behind the book. Save then finds nothing to update, asks "Entry Not Found"
  // and leaves the entry dirty.
  ASSERT_TRUE(b.cal.db().Execute(QStringLiteral("DELETE FROM tblAddresses")).ok());
  b.book.Save();
  EXPECT_EQ(b.view.asked.value(0), "Entry Not Found");
  EXPECT_NE(b.view.status, kEntrySaved);
  EXPECT_TRUE(b.book.dirty());
  EXPECT_EQ(StoredText(b.cal, "SELECT count(*) FROM tblAddresses"), "0");
}

TEST(AddressBook, SavesEveryFieldWithBirthdayAndEmails) {
  Book b(contacts::AddressBookKind());
  b.cal.AddContact("ann", {});
  ASSERT_TRUE(b.book.Load().ok());
  b.book.Edit(ab::kBirthdate, QDate(2000, 2, 29));
  b.book.Edit(ab::kEmail, QStringList{"a@example.org", "b@example.org"});
  b.book.Edit(ab::kShowBirthday, false);
  b.book.Edit(ab::kTitle, QStringLiteral("Dr"));
  b.book.Save();
  // Each email is stored followed by a slash, and the birthdate as date text with a midnight time.
  EXPECT_EQ(StoredText(b.cal, "SELECT email FROM tblAddresses"), "a@example.org/b@example.org/");
  EXPECT_EQ(StoredText(b.cal, "SELECT birthdate FROM tblAddresses"), "2000-02-29 00:00:00");
  EXPECT_EQ(StoredText(b.cal, "SELECT Title FROM tblAddresses"), "Dr");
  EXPECT_FALSE(b.cal.db().Scalar("SELECT showbirthday FROM tblAddresses")->toBool());
  ASSERT_TRUE(b.book.Load().ok());
  EXPECT_EQ(b.book.fields().value(ab::kBirthdate).toDate(), QDate(2000, 2, 29));
  EXPECT_EQ(contacts::BirthdayLabel(b.book.fields().value(ab::kBirthdate).toDate()), "2/29/2000");

  // An empty email list stores an empty string, and an invalid date stores NULL.
  b.book.Edit(ab::kEmail, QStringList{});
  b.book.Edit(ab::kBirthdate, QDate());
  b.book.Save();
  EXPECT_EQ(StoredText(b.cal, "SELECT email FROM tblAddresses"), "");
  EXPECT_TRUE(b.cal.db().Scalar("SELECT birthdate FROM tblAddresses")->isNull());
  EXPECT_EQ(contacts::BirthdayLabel(QDate()), "Unspecified");
  // EmailRefusal refuses "a/b" and accepts "a@b".
  EXPECT_EQ(contacts::EmailsOf("a/b/"), QStringList({"a", "b"}));
  EXPECT_TRUE(contacts::EmailRefusal("a/b"));
  EXPECT_FALSE(contacts::EmailRefusal("a@b"));
}

// The picked address is what Del takes off and Compose writes to; it
// stays on the list after every change.
TEST(AddressBook, TheEmailListKeepsWhichAddressIsPicked) {
  contacts::EmailList emails;
  emails.Fill({});
  // An empty list picks -1, and deleting then fails.
  EXPECT_EQ(emails.picked(), -1);
  EXPECT_FALSE(emails.DeletePicked());
  EXPECT_TRUE(emails.PickedAddress().isEmpty());

  emails.Fill({"a@x", "b@x", "c@x"});
  EXPECT_EQ(emails.PickedAddress(), "a@x");
  // Add returns true when it refuses an address: "a/b" is not added, the count stays 3 and the
  // pick is unchanged. "d@x" returns false and becomes the picked address.
  EXPECT_TRUE(emails.Add("a/b"));
  EXPECT_EQ(emails.rows().rowCount(), 3);
  EXPECT_EQ(emails.PickedAddress(), "a@x");
  EXPECT_FALSE(emails.Add("d@x"));
  EXPECT_EQ(emails.PickedAddress(), "d@x");

  emails.Pick(1);
  // Deleting picked index 1 removes b@x and moves the pick to the address now at that index, c@x.
  ASSERT_TRUE(emails.DeletePicked());
  EXPECT_EQ(emails.emails(), QStringList({"a@x", "c@x", "d@x"}));
  EXPECT_EQ(emails.PickedAddress(), "c@x");
}

TEST(AddressBook, AddRefusesANameTakenInAnyLetterCaseAndBindsEveryName) {
  Book b(contacts::AddressBookKind());
  b.cal.AddContact("Ann", {});
  ASSERT_TRUE(b.book.Load().ok());
  const QString tricky = QStringLiteral("O'Brien \"Bo\" 100%_x");
  // "ANN" clashes with the stored "Ann" regardless of case. After the clash message, the second
  // typed name is accepted.
  b.view.typed = {"ANN", tricky, ""};
  b.book.Add();
  EXPECT_EQ(b.view.asked, QStringList({"Enter Nick Name", "NickName already exists!", "Enter Nick Name"}));
  // Each double quote is stored as two single quotes, while the apostrophe, percent sign and
  // underscore stay. The checks bind the name as a parameter, so these characters reach SQL as
  // plain text.
  const QString stored = QStringLiteral("O'Brien ''Bo'' 100%_x");
  EXPECT_EQ(b.view.shownName, stored);
  EXPECT_EQ(b.view.names, QStringList({"Ann", stored}));
  // A contact created by Add shows its birthday by default.
  EXPECT_TRUE(b.cal.db().Scalar("SELECT showbirthday FROM tblAddresses WHERE display = ?", {stored})->toBool());
  b.book.Edit(ab::kNotes, QStringLiteral("notes"));
  b.book.Save();
  EXPECT_EQ(b.cal.db().Scalar("SELECT notes FROM tblAddresses WHERE display = ?", {stored})->toString(), "notes");

  // A long name is cut; empty input ends Add.
  b.view.typed = {QString(40, u'x')};
  // 40 typed characters are stored as the first 35.
  b.book.Add();
  EXPECT_EQ(b.view.shownName, QString(35, u'x'));

  b.view.answers = {Answer::Yes};
  // With Yes, Delete removes the current entry, the 35-character name, and then shows the first
  // remaining one.
  b.book.Delete();
  EXPECT_EQ(b.view.names, QStringList({"Ann", stored}));
  EXPECT_EQ(b.view.shownName, "Ann");
}

// One-line boxes keep no pasted control characters; the notes keep their lines.
TEST(PasswordBook, OneLineFieldsAndNamesAreSavedWithoutControlCharacters) {
  const secrets::BookKey key = secrets::BookKey::Random();
  Book b(passbook::PasswordBookKind(key));
  // The bell and the tab together leave a single space, giving "bank card".
  b.view.typed = {QString("bank\a\tcard")};
  b.book.Add();
  EXPECT_EQ(b.view.shownName, "bank card");
  // The escape character vanishes, and the trailing NUL, CR and LF leave one space, giving "me[2J
  // ". The notes keep their CR LF.
  b.book.Edit(pb::kUserName, QString("me\x1b[2J") + QChar(0) + "\r\n");
  b.book.Edit(pb::kNotes, QStringLiteral("line one\r\nline two"));
  b.book.Save();
  // Stored sealed under the book's key.
  EXPECT_EQ(secrets::OpenSealed(key, pb::kUserName, StoredText(b.cal, "SELECT UserName FROM tblPasswords")),
            QString("me[2J "));
  EXPECT_EQ(secrets::OpenSealed(key, pb::kNotes, StoredText(b.cal, "SELECT notes FROM tblPasswords")),
            QString("line one\r\nline two"));
}

TEST(PasswordBook, NoLeavesTheEntryChangedAndRevertSaysSo) {
  const secrets::BookKey key = secrets::BookKey::Random();
  Book b(passbook::PasswordBookKind(key));
  // The row is inserted unsealed, yet Load still shows the plain password "pw".
  b.cal.Run("INSERT INTO tblPasswords (passwordname, UserName, Password) VALUES ('bank', 'me', 'pw')");
  ASSERT_TRUE(b.book.Load().ok());
  EXPECT_EQ(b.book.fields().value(pb::kPassword).toString(), "pw");
  b.book.Edit(pb::kPassword, QStringLiteral("new"));
  // No, then the name prompt cancelled: closing asks again.
  b.view.answers = {Answer::No};
  b.book.Add();
  EXPECT_TRUE(b.book.dirty());
  b.view.answers = {Answer::Cancel};
  // Leave returns false when the save question is answered with Cancel.
  EXPECT_FALSE(b.book.Leave());
  b.view.answers = {Answer::Yes};
  b.book.Revert();
  EXPECT_EQ(b.view.status, "Entry Reverted...");
  EXPECT_FALSE(b.book.dirty());

  // "BANK" clashes with "bank" regardless of case; the second name contains double quotes.
  b.view.typed = {"BANK", "say \"x\""};
  b.book.Add();
  EXPECT_TRUE(b.view.asked.contains("Password already exists!"));
  // A name with double quotes is kept as typed and found again.
  EXPECT_EQ(b.view.shownName, "say \"x\"");
  b.book.Edit(pb::kUserName, QStringLiteral("user"));
  b.book.Save();
  // Saved sealed under the book's key, and shown again in the clear.
  const QString stored =
      b.cal.db().Scalar("SELECT UserName FROM tblPasswords WHERE passwordname = 'say \"x\"'")->toString();
  EXPECT_TRUE(secrets::IsSealed(stored));
  EXPECT_EQ(secrets::OpenSealed(key, pb::kUserName, stored), QString("user"));
  // Moving away and back reloads the entry from the database, which opens the sealed value again.
  b.book.Select(0);
  b.book.Select(1);
  EXPECT_EQ(b.book.fields().value(pb::kUserName).toString(), "user");
  EXPECT_EQ(WebAddressToOpen("example.org"), "http://example.org");
  EXPECT_EQ(WebAddressToOpen("https://example.org"), "https://example.org");
  EXPECT_EQ(WebAddressToOpen("HTTP://x"), "http://HTTP://x");
}

TEST(ContactCards, FoldLongLinesAndEscapeValues) {
  EntryFields c;
  c.insert(ab::kDisplay, QStringLiteral("ann"));
  c.insert(ab::kFirstName, QStringLiteral("Ann"));
  c.insert(ab::kLastName, QStringLiteral("Smith; Jones"));
  // A hundred two-byte characters take far more than 75 octets, which forces the notes line to be
  // folded.
  c.insert(ab::kNotes, QString(100, QChar(0x00E9)));
  c.insert(ab::kEmail, QStringList{"a@example.org"});
  const QByteArray card = contacts::ContactCard(c);
  // Semicolons inside values are escaped with a backslash. FN joins first and last name, while N
  // lists the last name, then the first.
  EXPECT_TRUE(card.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Smith\\; Jones\r\nN:Smith\\; Jones;Ann;;;\r\n"));
  EXPECT_TRUE(card.contains("EMAIL;PREF=1:a@example.org\r\n"));
  for (const QByteArray& line : card.split('\n')) EXPECT_LE(line.size(), 76);  // 75 octets and the CR
  // Without a birthdate, the card has no BDAY line.
  EXPECT_FALSE(card.contains("BDAY"));
}

// What address books other than Brindale need of a card to read it whole.
TEST(ContactCards, CarryWhatOtherAddressBooksNeed) {
  EntryFields ann;
  ann.insert(ab::kDisplay, QStringLiteral("ann"));
  ann.insert(ab::kHomePhone, QStringLiteral("555-0100"));
  ann.insert(ab::kWorkCell, QStringLiteral("555-0201"));
  // The yearless marker year writes the birthday as --0229, while a real year writes yyyymmdd, as
  // 19050228.
  ann.insert(ab::kBirthdate, QDate(contacts::kYearlessBirthdayYear, 2, 29));
  EntryFields bob;
  bob.insert(ab::kDisplay, QStringLiteral("bob"));
  bob.insert(ab::kBirthdate, QDate(1905, 2, 28));
  const QByteArray cards = contacts::ContactCards({ann, bob});
  // Each card a UID of its own, the same each time (khard refuses a card without).
  const QByteArray annUid = "UID:" + contacts::ContactUid(ann).toUtf8() + "\r\n";
  const QByteArray bobUid = "UID:" + contacts::ContactUid(bob).toUtf8() + "\r\n";
  EXPECT_TRUE(annUid.startsWith("UID:urn:uuid:")) << annUid.toStdString();
  EXPECT_NE(annUid, bobUid);
  EXPECT_TRUE(cards.contains(annUid) && cards.contains(bobUid)) << cards.toStdString();
  // A second call gives identical bytes, so each UID is the same from one call to the next.
  EXPECT_EQ(contacts::ContactCards({ann, bob}), cards);
  // A type list is a list, not one quoted value.
  EXPECT_TRUE(cards.contains("\r\nTEL;TYPE=home,voice:555-0100\r\n")) << cards.toStdString();
  EXPECT_TRUE(cards.contains("\r\nTEL;TYPE=work,cell:555-0201\r\n")) << cards.toStdString();
  EXPECT_TRUE(cards.contains("\r\nBDAY:--0229\r\n")) << cards.toStdString();
  EXPECT_TRUE(cards.contains("\r\nBDAY:19050228\r\n")) << cards.toStdString();
}

}  // namespace
}  // namespace brindale::entrybook
