/*
 * Registers OpenMap for the area codes request. OpenMap brings an open map window to the front, or
 * makes one that deletes itself on close. A state click opens a state window on the stack, modally
 * over the map. A globe click does the same with the other-countries window.
 */
#include "app/areacodes/area_code_routes.h"

#include "app/areacodes/area_code_abroad_window.h"
#include "app/areacodes/area_code_state_window.h"
#include "app/areacodes/area_code_window.h"
#include "app/base/shown_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"

namespace brindale::app {
namespace {

void OpenMap(const RouteContext& context, const monthview::ViewRequest&) {
  // Only one map at a time: an open one is raised and activated instead of making another.
  if (auto* open = OpenWindowOf<AreaCodeWindow>()) {
    open->raise();
    open->activateWindow();
    return;
  }
  ProgramSession& session = context.session;
  auto* map = new AreaCodeWindow(session.context());
  map->setAttribute(Qt::WA_DeleteOnClose);
  // The lambdas hold the session by reference and use the map as connection context, so they are
  // disconnected when the map is deleted.
  QObject::connect(map, &AreaCodeWindow::StateClicked, map, [&session, map](const QString& state) {
    // The reference database pointer is passed as it is; the state window accepts null.
    AreaCodeStateWindow info(session.context(), session.session().referenceDatabase().get(), map);
    info.SetDisplayState(state);
    // Filled once before the modal show, and filled again by the window on each activation.
    info.ShowState();
    info.ShowModal();
  });
  QObject::connect(map, &AreaCodeWindow::GlobeClicked, map,
                   [&session, map] { AreaCodeAbroadWindow(session.context(), map).ShowModal(); });
  map->show();
}

}  // namespace

void AddAreaCodeRoutes(ViewRequestRoutes& routes) { routes.Add(monthview::Request::AreaCodes, OpenMap); }

}  // namespace brindale::app
