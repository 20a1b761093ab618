/*
 * Registers the mileage calculator route and wires the mileage windows together. The calculator is
 * opened once and raised if it is already open. Its add, edit, lookup and reports signals open
 * entry windows, the distance lookup and the report settings. The calculator and entry windows
 * delete themselves on close, and a saved entry refreshes whichever calculator is open at that
 * moment.
 */
#include "app/mileage/mileage_routes.h"

#include <memory>

#include "app/base/shown_window.h"
#include "app/base/user_messages.h"
#include "app/mileage/distance_lookup_window.h"
#include "app/mileage/mileage_entry_window.h"
#include "app/mileage/mileage_report_window.h"
#include "app/mileage/mileage_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

namespace brindale::app {
namespace {

// Shows the lookup modally over `owner`; its last lookup.
QString LookUp(ProgramSession& session, QWidget* owner) {
  // The reference database may be null; the lookup window accepts that.
  DistanceLookupWindow lookup(session.context(), session.session().referenceDatabase().get(), owner);
  lookup.ShowModal();
  // The result is read after the modal window has closed.
  return lookup.LookupResult();
}

void OpenEntry(ProgramSession& session, MileageWindow* calculator, int id) {
  // The lookup callback needs the entry window as its owner, which does not exist yet when the
  // callback is made. The shared slot is filled right after construction.
  auto owner = std::make_shared<QWidget*>(nullptr);
  auto* entry = new MileageEntryWindow(session.context(), *session.session().database(),
                                       [&session, owner] { return LookUp(session, *owner); });
  *owner = entry;
  entry->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(entry, &MileageEntryWindow::Saved, entry, [] {
    // The open calculator is looked up at save time, because the one that opened this entry may
    // already have closed.
    if (auto* open = OpenWindowOf<MileageWindow>()) open->PopulateMiles();
  });
  // An id of 0 means a new trip.
  if (id == 0) return entry->NewMiles();
  if (Status s = entry->EditMiles(id); !s) {
    TellError(*calculator, s.error());
    // An entry that failed to load was never shown, so it is deleted here.
    entry->deleteLater();
  }
}

void OpenCalculator(const RouteContext& context, const monthview::ViewRequest&) {
  if (auto* open = OpenWindowOf<MileageWindow>()) {
    open->raise();
    open->activateWindow();
    return;
  }
  ProgramSession& session = context.session;
  auto* calculator = new MileageWindow(session.context(), *session.session().database());
  calculator->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(calculator, &LedgerWindow::AddRequested, calculator,
                   [&session, calculator] { OpenEntry(session, calculator, 0); });
  QObject::connect(calculator, &LedgerWindow::EditRequested, calculator,
                   [&session, calculator](int id) { OpenEntry(session, calculator, id); });
  QObject::connect(calculator, &LedgerWindow::LookupRequested, calculator,
                   [&session, calculator] { LookUp(session, calculator); });
  QObject::connect(calculator, &LedgerWindow::ReportsRequested, calculator, [&session, calculator] {
    auto* report = new MileageReportWindow(session.context(), calculator);
    report->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(report, &MileageReportWindow::RangeChosen, calculator,
                     [calculator](const std::optional<ledger::RangeChoice>& r) { calculator->PopulateMiles(r); });
    report->ShowModal();
  });
  calculator->show();
  // The calculator fills itself after it is shown, with no range given.
  calculator->PopulateMiles();
}

}  // namespace

void AddMileageRoutes(ViewRequestRoutes& routes) { routes.Add(monthview::Request::MileageCalculator, OpenCalculator); }

}  // namespace brindale::app
