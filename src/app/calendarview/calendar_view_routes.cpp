#include "app/calendarview/calendar_view_routes.h"

#include <memory>

#include "app/dayview/day_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/weekview/week_window.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

// The view's own requests go through the routes too, and what it deletes
// or hides is drawn again by the month view at its next activation.
void Connect(PictureViewWindow* view, const RouteContext& context) {
  const auto routes = std::make_shared<const ViewRequestRoutes>(StandardRoutes());
  ProgramSession& session = context.session;
  const QPointer<MonthWindow> month = context.month;
  QObject::connect(view, &PictureViewWindow::Requested, view, [&session, month, view, routes](const ViewRequest& r) {
    routes->Route({session, month, view}, r);
  });
  QObject::connect(view, &PictureViewWindow::MonthDataChanged, view, [&session, month, view] {
    RouteContext{session, month, view}.MarkMonthChanged();
  });
}

// Shows a view just made, or drops it when its first period could not be
// shown (the user was told why).
void Present(PictureViewWindow* view, bool shown, const RouteContext& context) {
  if (!shown) {
    view->deleteLater();
    return;
  }
  view->setAttribute(Qt::WA_DeleteOnClose);
  Connect(view, context);
  view->show();
}

void Raise(QWidget* view) {
  view->show();
  view->raise();
  view->activateWindow();
}

void OpenWeekView(const RouteContext& context, const ViewRequest& request) {
  QWidget* owner = context.Owner();
  if (WeekWindow* open = OpenChildWindow<WeekWindow>(owner)) {
    open->Week().ShowWeek(request.date);
    return Raise(open);
  }
  ProgramSession& session = context.session;
  auto* week = new WeekWindow(session.context(), session.settings(), session.session().database(), request.date, owner);
  Present(week, week->Week().WeekStart().isValid(), context);
}

void OpenDayView(const RouteContext& context, const ViewRequest& request) {
  QWidget* owner = context.Owner();
  if (DayWindow* open = OpenChildWindow<DayWindow>(owner)) {
    open->Day().ChangeDay(request.date);
    return Raise(open);
  }
  ProgramSession& session = context.session;
  auto* day = new DayWindow(session.context(), session.settings(), session.session().database(), request.date, owner);
  Present(day, day->Day().Day().isValid(), context);
}

}  // namespace

void AddCalendarViewRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::WeekView, OpenWeekView);
  routes.Add(Request::DayView, OpenDayView);
}

}  // namespace brindale::app
