/*
 * Opens the single expense tracker and wires its requests. Add New and Edit open entry windows,
 * and Reports opens a settings window whose chosen report refills the tracker. Every window here
 * is created with new and deletes itself on close. The tracker is the context of its three
 * connections, so they end with it.
 */
#include "app/expenses/expense_routes.h"

#include "app/base/shown_window.h"
#include "app/base/user_messages.h"
#include "app/expenses/expense_report_window.h"
#include "app/expenses/expense_tracker_window.h"
#include "app/expenses/expense_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

namespace brindale::app {
namespace {

void OpenEntry(ProgramSession& session, ExpenseTrackerWindow* tracker, int id) {
  auto* entry = new ExpenseWindow(session.context(), *session.session().database());
  entry->setAttribute(Qt::WA_DeleteOnClose);
  // The tracker is looked up at the moment of the save, not captured. A save after the tracker has
  // closed refills nothing, and a save always refills with every expense, dropping any report.
  QObject::connect(entry, &ExpenseWindow::Saved, entry, [] {
    if (auto* open = OpenWindowOf<ExpenseTrackerWindow>()) open->PopulateExpenses();
  });
  // An id of 0 means a new expense.
  if (id == 0) return entry->NewExpense();
  // A failed load is reported over the tracker, and the entry window, never shown, is deleted
  // later.
  if (Status s = entry->EditExpense(id); !s) {
    TellError(*tracker, s.error());
    entry->deleteLater();
  }
}

void OpenTracker(const RouteContext& context, const monthview::ViewRequest&) {
  // A second request only brings the open tracker to the front.
  if (auto* open = OpenWindowOf<ExpenseTrackerWindow>()) {
    open->raise();
    open->activateWindow();
    return;
  }
  ProgramSession& session = context.session;
  auto* tracker = new ExpenseTrackerWindow(session.context(), *session.session().database());
  tracker->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(tracker, &LedgerWindow::AddRequested, tracker,
                   [&session, tracker] { OpenEntry(session, tracker, 0); });
  QObject::connect(tracker, &LedgerWindow::EditRequested, tracker,
                   [&session, tracker](int id) { OpenEntry(session, tracker, id); });
  QObject::connect(tracker, &LedgerWindow::ReportsRequested, tracker, [&session, tracker] {
    auto* report = new ExpenseReportWindow(session.context(), *session.session().database(), tracker);
    report->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(report, &ExpenseReportWindow::ReportChosen, tracker,
                     [tracker](const std::optional<expenses::ExpenseReport>& r) { tracker->PopulateExpenses(r); });
    report->ShowModal();
  });
  // The tracker is shown before it is filled, and it is filled with every expense because no
  // report is passed.
  tracker->show();
  tracker->PopulateExpenses();
}

}  // namespace

void AddExpenseRoutes(ViewRequestRoutes& routes) { routes.Add(monthview::Request::ExpenseTracker, OpenTracker); }

}  // namespace brindale::app
