/*
 * Makes the factory the session calls for its month view. It builds a MonthWindow from the
 * session's context, skin, current user, database, settings and cache setting. It sends each
 * request the window emits through one shared StandardRoutes table, and it registers a
 * before-leaving step that saves the shown month as wallpaper.
 */
#include "app/session/month_view_factory.h"

#include "app/monthview/month_window.h"
#include "app/print/view_printing.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

#include <memory>

namespace brindale::app {

MonthViewFactory MonthWindowFactory() {
  return [](ProgramSession& session) -> SkinnedWindow* {
    auto* month = new MonthWindow(session.context(), session.skin(), session.session().CurrentUser(),
                                  session.session().database(), session.settings(), session.cacheControl());
    // Built once for each month window and shared into the handler, so the table is not rebuilt
    // for every request.
    const auto routes = std::make_shared<const ViewRequestRoutes>(StandardRoutes());
    QObject::connect(month, &MonthWindow::Requested, &session,
                     [&session, month, routes](const monthview::ViewRequest& request) {
                       // The month window is both the month view and the window that asked.
                       routes->Route({session, month, month}, request);
                     });
    // A QPointer, so the before-leaving step does nothing once the month window has been deleted.
    const QPointer<MonthWindow> shown = month;
    session.SetBeforeLeaving([&session, shown] {
      if (shown) SaveShownMonthAsWallpaper(session, *shown, false);
    });
    month->show();
    return month;
  };
}

}  // namespace brindale::app
