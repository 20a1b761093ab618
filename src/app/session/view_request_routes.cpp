/*
 * Implements the request route table and builds the program's full table. Route looks up the
 * request kind in the map and calls its handler with the context and the request. StandardRoutes
 * fills one table by calling each window family's Add function in turn. Add replaces any entry
 * already held for a kind, so if two families add the same kind, the later call wins.
 */
#include "app/session/view_request_routes.h"

#include "app/alarms/alarm_routes.h"
#include "app/areacodes/area_code_routes.h"
#include "app/calendarview/calendar_view_routes.h"
#include "app/entrybook/entry_book_routes.h"
#include "app/events/event_routes.h"
#include "app/exchange/exchange_routes.h"
#include "app/expenses/expense_routes.h"
#include "app/journal/journal_routes.h"
#include "app/mileage/mileage_routes.h"
#include "app/help/help_routes.h"
#include "app/monthview/month_window.h"
#include "app/options/options_routes.h"
#include "app/session/session_routes.h"
#include "app/skins/skin_routes.h"
#include "app/print/view_printing.h"
#include "app/session/program_session.h"

namespace brindale::app {

void RouteContext::MarkMonthChanged() const {
  // The flag only marks the month view; it redraws on its next activation.
  if (month) month->SetNeedsRefreshed(true);
}

// The cast gives both branches of the conditional the type QWidget*; with no month view, the
// asking window owns what opens.
QWidget* RouteContext::Owner() const { return month ? static_cast<QWidget*>(month.data()) : from; }

bool ViewRequestRoutes::Route(const RouteContext& context, const monthview::ViewRequest& request) const {
  const auto found = routes_.find(request.what);
  // An unrouted kind is not an error here: the caller gets false and decides.
  if (found == routes_.end()) return false;
  found->second(context, request);
  return true;
}

ViewRequestRoutes StandardRoutes() {
  ViewRequestRoutes routes;
  AddEventRoutes(routes);
  AddExchangeRoutes(routes);
  AddCalendarViewRoutes(routes);
  AddAlarmRoutes(routes);
  AddJournalRoutes(routes);
  AddEntryBookRoutes(routes);
  AddOptionsRoutes(routes);
  AddHelpRoutes(routes);
  AddPrintRoutes(routes);
  AddExpenseRoutes(routes);
  AddMileageRoutes(routes);
  AddAreaCodeRoutes(routes);
  // Added after most families; an earlier Add for LogOut, Exit or SynchronizeTime would be
  // replaced here.
  AddSessionRoutes(routes);
  AddSkinRoutes(routes);
  return routes;
}

}  // namespace brindale::app
