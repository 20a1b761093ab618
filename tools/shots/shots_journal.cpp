// The journal (an entry with attachments, one of them gone; the manager
// with a search in red; the new-entry chooser), the address book (a
// contact's General and Home pages, the empty book) and the password book.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/contacts/address_book_window.h"
#include "app/journal/journal_manager_window.h"
#include "app/journal/journal_window.h"
#include "app/journal/new_journal_window.h"
#include "app/passbook/password_book_window.h"
#include "core/journal/journal_attachments.h"
#include "core/journal/journal_entry.h"
#include "core/storage/database.h"
#include "core/util/clock.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

// Builds a date in the current year and month as ProgramClock reports them, using the given day
// number unchanged; the callers here pass only 3, 9 and 12, which every month has.
QDate Day(int day) { return QDate(ProgramClock().Today().year(), ProgramClock().Today().month(), day); }

// Saves one journal entry dated on the given day of this month and returns the first id in the
// save result's ids. Each attachment name becomes a real file under papers/ in the fixture root,
// and its full path is listed on the entry.
int SaveEntry(ShotFixture& f, int day, const QString& subject, const QString& body, const QStringList& files = {}) {
  journal::JournalEntry e;
  e.date = Day(day);
  e.description = subject;
  e.body = body;
  // All attachment files share this one folder, so later code can reach any of them by the same
  // root-relative path.
  const QString from = f.paths().Root() + QStringLiteral("papers/");
  // The folder must exist before the files below can be opened for writing.
  QDir().mkpath(from);
  for (const QString& name : files) {
    QFile file(from + name);
    // One byte is enough to put the file on disk. If the open fails, the path is still added to
    // the entry below.
    if (file.open(QIODevice::WriteOnly)) file.write("x");
    e.attachments << from + name;
  }
  // Only the first id is passed back, so a caller can reopen this entry with it.
  return journal::SaveEntry(*f.Database(), e).ids.front();
}

// Runs one SQL statement with its bound values. The returned status is dropped, so a failing
// statement leaves the table unchanged and the shot still builds its window.
void Run(ShotFixture& f, const char* sql, const QVariantList& values = {}) {
  [[maybe_unused]] const Status s = f.Database()->Execute(QString::fromUtf8(sql), values);
}

// Fills the address book with three contacts: one with every field filled, one with first and last
// names only, and one with nothing but a display name. The doubled quote in O''Brien is SQL's
// escape for a single apostrophe. The email field holds two addresses, each ended by a slash.
void AddContacts(ShotFixture& f) {
  Run(f,
      "INSERT INTO tblAddresses (display, firstname, middlename, lastname, birthdate, email, homeurl, homeaddress, "
      "homecity, homestate, homezip, homephone, homecell, company, Title, notes) VALUES ('Zoë', 'Zoë', 'Anne', "
      "'O''Brien', '1996-02-29 00:00:00', 'zoe@example.org/zoe.obrien@work.example/', 'www.example.org', "
      "'12 Harbour Road', 'Brindale', 'ME', '04011', '207 555 0142', '207 555 0199', 'Harbour Books', 'Buyer', "
      "'Likes first editions.')");
  Run(f, "INSERT INTO tblAddresses (display, firstname, lastname) VALUES ('Sam', 'Sam', 'Hale')");
  Run(f, "INSERT INTO tblAddresses (display) VALUES ('dentist')");
}

// An entry with three attachments, one of which is then deleted from disk, so the window has a
// missing file to show.
BRINDALE_SHOT("journal_entry", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  const int id = SaveEntry(
      f, 12, QStringLiteral("Harbour walk"),
      QStringLiteral("Walked the harbour at low tide. The boats sat on the mud and the gulls "
                     "argued over the fish market's leftovers.\n\nPhotos attached."),
      {QStringLiteral("harbour at low tide.jpg"), QStringLiteral("Fête du port.pdf"), QStringLiteral("route.txt")});
  // The file is removed only after the entry is saved, so the entry still lists route.txt while
  // the file itself is gone.
  QFile::remove(f.paths().Root() + QStringLiteral("papers/route.txt"));
  auto window = std::make_unique<app::JournalWindow>(f.Context(), *f.Database());
  // The status of opening the entry is not checked; if the open fails, the window is returned as
  // it is.
  [[maybe_unused]] const Status s = window->OpenByID(id);
  return window;
});

BRINDALE_SHOT("journal_manager", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  SaveEntry(f, 12, QStringLiteral("Harbour walk"),
            QStringLiteral("Walked the harbour at low tide; the harbour master waved."), {QStringLiteral("tide.jpg")});
  SaveEntry(f, 9, QStringLiteral("Rain"), QStringLiteral("Rain all day, read by the stove."));
  SaveEntry(f, 3, QStringLiteral("Choir"), QStringLiteral("New scores for the harbour festival."));
  auto window = std::make_unique<app::JournalManagerWindow>(f.Context(), *f.Database());
  // Filters the list by the text "harbour". The entries on days 12 and 3 contain it in their
  // bodies; the day 9 entry does not.
  window->PopulateJournals(QStringLiteral("harbour"));
  return window;
});

BRINDALE_SHOT("journal_manager_empty", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = std::make_unique<app::JournalManagerWindow>(f.Context(), *f.Database());
  // A null search string, so the list is filled with no filter text.
  window->PopulateJournals(QString());
  return window;
});

BRINDALE_SHOT("journal_new", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Contacts are added first so the chooser has people to offer.
  AddContacts(f);
  return std::make_unique<app::NewJournalWindow>(f.Context(), *f.Database());
});

BRINDALE_SHOT("address_book", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddContacts(f);
  auto window = std::make_unique<app::AddressBookWindow>(f.Context(), *f.Database());
  // Selects the contact by display name; this matches the first row added by AddContacts.
  window->Load(QStringLiteral("Zoë"));
  return window;
});

BRINDALE_SHOT("address_book_home", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  AddContacts(f);
  auto window = std::make_unique<app::AddressBookWindow>(f.Context(), *f.Database());
  window->Load(QStringLiteral("Zoë"));
  // Moves the tab widget to its second page, index 1.
  window->findChild<QTabWidget*>(QStringLiteral("msTab"))->setCurrentIndex(1);
  return window;
});

BRINDALE_SHOT("address_book_empty", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  // Empties the table before the window is built, so the book opens with no contacts.
  Run(f, "DELETE FROM tblAddresses");
  return std::make_unique<app::AddressBookWindow>(f.Context(), *f.Database());
});

BRINDALE_SHOT("password_book", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  Run(f,
      "INSERT INTO tblPasswords (passwordname, UserName, Password, URL, notes) VALUES "
      "('Bank', 'zoe.obrien', 'correct horse', 'https://bank.example', 'PIN card in the drawer.'), "
      "('Library', 'Z0412', 'tide-2026', '', ''), ('Mail', 'zoe@example.org', 'gulls&boats', 'mail.example', '')");
  // Shown as the older program left them, in the clear; sealed once saved.
  auto window = std::make_unique<app::PasswordBookWindow>(f.Context(), *f.Database(), secrets::BookKey::Random());
  // Opens the book at the entry named "Bank".
  window->Load(QStringLiteral("Bank"));
  return window;
});

}  // namespace
}  // namespace brindale::shots
