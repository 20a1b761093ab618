/*
 * Registers the address book and password book handlers under their request kinds. The address
 * book is kept to one window, made on demand and deleted on close; when it is made, it is linked
 * to mark the month changed whenever its entries change. The password book handler hands the
 * session an opener, and that opener runs after the password prompt.
 */
#include "app/entrybook/entry_book_routes.h"

#include "app/base/shown_window.h"

#include "app/contacts/address_book_window.h"
#include "app/monthview/month_window.h"
#include "app/passbook/password_book_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

void OpenAddressBook(const RouteContext& context, const ViewRequest& request) {
  AddressBookWindow* book = OpenWindowOf<AddressBookWindow>();
  if (!book) {
    ProgramSession& session = context.session;
    book = new AddressBookWindow(session.context(), *session.session().database());
    book->setAttribute(Qt::WA_DeleteOnClose);
    // Connected only when the window is made, so each window has one such connection.
    QObject::connect(book, &EntryBookWindow::EntriesChanged, book, [context] { context.MarkMonthChanged(); });
    book->show();
  }
  // An empty contact only brings the book to the front.
  if (!request.contact.isEmpty()) book->SelectEntry(request.contact);
  book->raise();
  book->activateWindow();
}

void OpenPasswordBook(const RouteContext& context, const ViewRequest&) {
  ProgramSession& session = context.session;
  // Installed before the prompt opens. It raises a password book that is already open, or else
  // makes one with the key it is given.
  session.SetPasswordBookOpener([&session](const secrets::BookKey& key) {
    if (PasswordBookWindow* open = OpenWindowOf<PasswordBookWindow>()) return open->raise();
    auto* book = new PasswordBookWindow(session.context(), *session.session().database(), key);
    book->setAttribute(Qt::WA_DeleteOnClose);
    book->show();
  });
  session.OpenPasswordPrompt();
}

}  // namespace

void AddEntryBookRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::AddressBook, OpenAddressBook);
  routes.Add(Request::PasswordBook, OpenPasswordBook);
}

}  // namespace brindale::app
