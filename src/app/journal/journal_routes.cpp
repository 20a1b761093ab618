/*
 * Two routes for the journal. There is one manager window, found through OpenWindowOf or made on
 * demand, and each request for an entry creates a new editor. The manager's open and create
 * signals lead to editors, through a chooser window for new entries. An editor's save or delete
 * marks the month view changed and refills any open manager. Every window made here has no parent
 * and is deleted on close.
 */
#include "app/journal/journal_routes.h"

#include "app/base/shown_window.h"

#include "app/journal/journal_manager_window.h"
#include "app/journal/journal_window.h"
#include "app/journal/new_journal_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/base/user_messages.h"
#include "app/session/view_request_routes.h"
#include "core/calendar/calendar_text.h"
#include "core/journal/journal_attachments.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

// These are declared ahead because Manager's lambdas call OpenEntry, and OpenEntry's
// ManagerRequested handler calls Manager.
void OpenManager(const RouteContext& context, const QString& query);
void OpenEntry(const RouteContext& context, const std::function<Status(JournalWindow&)>& load);

void TellOverMonth(const RouteContext& context, const Status& status) {
  // Only failures are reported, and only while the month window exists; otherwise the error is
  // dropped.
  if (!status && context.month) TellError(*context.month, status.error(), UserMessage::Icon::Warning);
}

JournalManagerWindow* Manager(const RouteContext& context) {
  // An open manager is reused, so there is only one. A new one is not shown here; PopulateJournals
  // shows it.
  if (auto* open = OpenWindowOf<JournalManagerWindow>()) return open;
  ProgramSession& session = context.session;
  auto* manager = new JournalManagerWindow(session.context(), *session.session().database());
  manager->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(manager, &JournalManagerWindow::OpenRequested, manager, [context](int id) {
    OpenEntry(context, [id](JournalWindow& editor) { return editor.OpenByID(id); });
  });
  QObject::connect(manager, &JournalManagerWindow::CreateRequested, manager, [context] {
    // Each Create request makes a separate chooser, shown without a parent and without being
    // modal.
    auto* chooser = new NewJournalWindow(context.session.context(), *context.session.session().database());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(chooser, &NewJournalWindow::EntryRequested, chooser,
                     [context](QDate date, int event, const QString& description) {
                       OpenEntry(context,
                                 [=](JournalWindow& editor) { return editor.CreateNew(date, event, description); });
                     });
    chooser->show();
  });
  return manager;
}

void OpenManager(const RouteContext& context, const QString& query) { Manager(context)->PopulateJournals(query); }

void OpenEntry(const RouteContext& context, const std::function<Status(JournalWindow&)>& load) {
  ProgramSession& session = context.session;
  auto* editor = new JournalWindow(session.context(), *session.session().database());
  editor->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(editor, &JournalWindow::EntrySaved, editor, [context] {
    context.MarkMonthChanged();
    // After a save, the manager is refilled with an empty query, which lists every entry and drops
    // any search.
    if (auto* manager = OpenWindowOf<JournalManagerWindow>()) manager->PopulateJournals(QString());
  });
  QObject::connect(editor, &JournalWindow::EntryDeleted, editor, [context] {
    context.MarkMonthChanged();
    // After a delete, the manager is refilled with its current search text, so the search stays.
    if (auto* manager = OpenWindowOf<JournalManagerWindow>()) manager->PopulateJournals(manager->HighlightText());
  });
  QObject::connect(editor, &JournalWindow::ManagerRequested, editor, [context] {
    JournalManagerWindow* manager = Manager(context);
    // The manager is filled only when it is hidden, so an open manager keeps its list and search
    // and is just raised.
    if (!manager->isVisible()) manager->PopulateJournals(QString());
    manager->raise();
  });
  // CreateNew and OpenByID call show only on success, so a failed editor was never visible. It is
  // reported and deleted later.
  if (Status s = load(*editor); !s) {
    TellOverMonth(context, s);
    editor->deleteLater();
  }
}

void JournalManagerRoute(const RouteContext& context, const ViewRequest& request) {
  const JournalManagerWindow* open = OpenWindowOf<JournalManagerWindow>();
  // A dated request uses that day's short date text as the query, replacing any search in an open
  // manager.
  if (request.date.isValid()) return OpenManager(context, calendar::ShortDateText(request.date));
  // Without a date, an open manager keeps its current search, and a new one lists everything.
  OpenManager(context, open ? open->HighlightText() : QString());
}

void NewEntryRoute(const RouteContext& context, const ViewRequest& request) {
  // With no date in the request, the entry is for today by the program clock, as a day entry with
  // no description.
  const QDate day = request.date.isValid() ? request.date : ProgramClock().Today();
  OpenEntry(context, [day](JournalWindow& editor) { return editor.CreateNew(day, journal::kDayEntry, QString()); });
}

}  // namespace

void AddJournalRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::JournalManager, JournalManagerRoute);
  routes.Add(Request::NewJournalEntry, NewEntryRoute);
}

}  // namespace brindale::app
