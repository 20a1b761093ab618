/*
 * Adds the File menu's session commands to the route table. Log out and exit go to the session,
 * which may ask first, and clock synchronization goes to the month view.
 */
#include "app/session/session_routes.h"

#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

namespace brindale::app {

using monthview::Request;
using monthview::ViewRequest;

void AddSessionRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::LogOut, [](const RouteContext& context, const ViewRequest&) { context.session.LogOut(); });
  routes.Add(Request::Exit, [](const RouteContext& context, const ViewRequest&) { context.session.ExitProgram(); });
  routes.Add(Request::SynchronizeTime, [](const RouteContext& context, const ViewRequest&) {
    // month is a QPointer, so the request is dropped when the month view is gone.
    if (context.month) context.month->SynchronizeTimeNow();
  });
}

}  // namespace brindale::app
