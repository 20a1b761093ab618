/*
 * Registers the Options and Windbreaker routes. Each builds its window on the heap through
 * MakeModal, with an OptionsSetup drawn from the session and the month view, and shows it modally.
 * The options window's signals open the mail set-up, sync settings and restore windows as modal
 * windows on the stack over it, and mark the month changed. Other requests from the options window
 * go through a shared copy of the standard routes, with the options window as their owner.
 */
#include "app/options/options_routes.h"

#include <memory>

#include "app/alarms/mail_setup_window.h"
#include "app/monthview/month_window.h"
#include "app/monthview/work_window.h"
#include "app/options/options_window.h"
#include "app/options/restore_backup_window.h"
#include "app/options/windbreak_options_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "app/sync/sync_settings_window.h"
#include "core/skins/month_layout.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

options::OptionsSetup SetupFor(const RouteContext& context) {
  ProgramSession& session = context.session;
  const platform::Services& services = session.context().services;
  // Without a month view the set-up assumes the 1024 class, so its width is that layout's width.
  const skins::LayoutClass layout =
      context.month ? context.month->Presenter().LayoutClass() : skins::LayoutClass::k1024;
  return {session.context().paths,
          session.settings(),
          session.session().settings(),
          *services.autostart,
          *services.shell,
          session.session().CurrentUser(),
          skins::LayoutFor(layout).layoutWidth};
}

void OpenMailSetup(const RouteContext& context) {
  // The mail set-up needs the work window's mail sender, which only a month view has; without one
  // nothing opens.
  if (!context.month) return;
  ProgramSession& session = context.session;
  MailSetupWindow setup(session.context(), session.session().settings(), session.session().CurrentUser(),
                        context.month->Work().Mail());
  setup.ShowModal();
}

void OpenSyncSetup(const RouteContext& context) {
  ProgramSession& session = context.session;
  const auto db = session.session().database();
  // Without an open database the sync settings window is not shown.
  if (!db) return;
  SyncSettingsWindow setup(session.context(), *db, session.session().CurrentUser());
  // A completed sync marks the month changed so it is drawn anew. The lambda holds its own copy of
  // the context.
  QObject::connect(&setup, &SyncSettingsWindow::Synced, &setup, [context] { context.MarkMonthChanged(); });
  setup.ShowModal();
}

void OpenRestoreBackup(const RouteContext& context, QWidget* owner) {
  ProgramSession& session = context.session;
  RestoreBackupWindow window(session.context(), session.accounts(), session.session().CurrentUser(), owner);
  window.ShowModal();
}

// Made on the heap and deleted on close: the month view that owns it may
// go while it is open (log out from another window).
template <typename Window>
Window* MakeModal(const RouteContext& context) {
  // WA_DeleteOnClose frees the window when it closes, so callers never delete it.
  auto* window = new Window(context.session.context(), SetupFor(context), context.Owner());
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

void OpenOptions(const RouteContext& context, const ViewRequest&) {
  auto* window = MakeModal<OptionsWindow>(context);
  // The options window is the context object of every connection, so each lambda is dropped when
  // that window goes.
  QObject::connect(window, &OptionsWindow::MailSetupRequested, window, [context] { OpenMailSetup(context); });
  QObject::connect(window, &OptionsWindow::SyncSetupRequested, window, [context] { OpenSyncSetup(context); });
  QObject::connect(window, &OptionsWindow::CacheCleared, window, [context] { context.MarkMonthChanged(); });
  QObject::connect(window, &OptionsWindow::RestoreRequested, window,
                   [context, window] { OpenRestoreBackup(context, window); });
  // The routes are built once per options window. The shared_ptr keeps them alive for as long as
  // the lambda that holds them.
  const auto routes = std::make_shared<const ViewRequestRoutes>(StandardRoutes());
  QObject::connect(window, &OptionsWindow::Requested, window, [context, routes, window](const ViewRequest& request) {
    // Routed with the options window as owner, so windows it opens sit over it rather than over
    // the month view.
    routes->Route({context.session, context.month, window}, request);
  });
  window->ShowModal();
}

void OpenWindbreakOptions(const RouteContext& context, const ViewRequest&) {
  MakeModal<WindbreakOptionsWindow>(context)->ShowModal();
}

}  // namespace

void AddOptionsRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::Options, OpenOptions);
  routes.Add(Request::WindbreakOptions, OpenWindbreakOptions);
}

}  // namespace brindale::app
