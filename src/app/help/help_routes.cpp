/*
 * Registers four Help requests in a route table. Each handler builds its window on the heap and
 * marks it for deletion on close, then shows it modally or, for updates, starts a check. The help
 * menu window does not open anything itself: its Requested signal is passed through a fresh copy
 * of the standard routes, with the help window in the route context, so About and the update check
 * open from it. The survey handler rebuilds the month view's menu bar once the survey is done,
 * provided the month window still exists.
 */
#include "app/help/help_routes.h"

#include <QCoreApplication>
#include <memory>

#include "app/help/about_window.h"
#include "app/help/help_window.h"
#include "app/help/survey_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "app/update/update_window.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

// Made on the heap and deleted on close: its owner may go while it is open.
template <typename Window>
Window* Owned(Window* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

void OpenHelpMenu(const RouteContext& context, const ViewRequest&) {
  auto* window = Owned(new HelpWindow(context.session.context(), context.Owner()));
  // The routes sit behind a shared pointer so that every copy of the lambda shares one table. The
  // table lives as long as the connection, which ends with the help window, the connection's
  // context object.
  const auto routes = std::make_shared<const ViewRequestRoutes>(StandardRoutes());
  QObject::connect(window, &HelpWindow::Requested, window, [context, routes, window](const ViewRequest& request) {
    // A new route context carries the help window, so the windows it asks for are opened from it
    // rather than from the month view.
    routes->Route({context.session, context.month, window}, request);
  });
  window->ShowModal();
}

void OpenAbout(const RouteContext& context, const ViewRequest&) {
  Owned(new AboutWindow(context.session.context(), context.session.settings(), context.from))->ShowModal();
}

void CheckForUpdates(const RouteContext& context, const ViewRequest&) {
  // EndProgramForUpdate is handed to the update window as what "Update Now!" does. Unlike the
  // other handlers, this one calls Check instead of ShowModal.
  Owned(new UpdateWindow(context.session.context(), context.session.settings(), true, EndProgramForUpdate, {},
                         context.from))
      ->Check();
}

void OpenSurvey(const RouteContext& context, const ViewRequest&) {
  ProgramSession& session = context.session;
  auto* window =
      Owned(new SurveyWindow(session.context(), session.settings(), *session.session().database(), context.Owner()));
  // A QPointer turns null if the month window is destroyed while the survey is open, which is why
  // the lambda tests it before use.
  const QPointer<MonthWindow> month = context.month;
  QObject::connect(window, &SurveyWindow::SurveyDone, window, [month] {
    if (month) month->Presenter().InitializeMenuBar();
  });
  // When OpenSurvey fails, the user has already been told. Closing the window then deletes it
  // through WA_DeleteOnClose.
  if (window->OpenSurvey())
    window->ShowModal();
  else
    window->close();
}

}  // namespace

// Leaves the application's event loop with exit code 0.
void EndProgramForUpdate() { QCoreApplication::exit(0); }

void AddHelpRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::HelpMenu, OpenHelpMenu);
  routes.Add(Request::About, OpenAbout);
  routes.Add(Request::CheckForUpdates, CheckForUpdates);
  routes.Add(Request::Survey, OpenSurvey);
}

}  // namespace brindale::app
