/*
 * Registers the routes that open the alarm and reminder managers. ShowManager reuses a manager of
 * that type that is already open under the route's window, or makes one that deletes itself on
 * close and links its ListChanged signal to marking the month view changed. It then fills the
 * manager with a day's rows or its last query and brings it forward. The reminder manager also
 * gets a mail set-up callback that reaches the month window's mail control.
 */
#include "app/alarms/alarm_routes.h"

#include "app/alarms/address_chooser_window.h"
#include "app/alarms/alarm_manager_window.h"
#include "app/alarms/mail_setup_window.h"
#include "app/alarms/reminder_manager_window.h"
#include "app/monthview/month_window.h"
#include "app/monthview/work_window.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "core/alarms/shown_time.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

// The mail set-up, for a reminder saved without a server; it sends its test
// through the month view's own mail control.
MailSetUp MailSetUpFor(ProgramSession& session, const QPointer<MonthWindow>& month) {
  return [context = session.context(), &session, month] {
    // The month window may have closed since the manager was made; then there is no mail control
    // to test with, so nothing is shown.
    if (!month) return;
    MailSetupWindow setup(context, session.session().settings(), session.session().CurrentUser(), month->Work().Mail());
    setup.ShowModal();
  };
}

// Shows the manager: a day's rows for a day's mark, else its last query.
template <typename Manager, typename Make>
void ShowManager(const RouteContext& context, const ViewRequest& request, Make make) {
  QWidget* owner = context.Owner();
  Manager* manager = OpenChildWindow<Manager>(owner);
  // Only a missing manager is made, so the ListChanged link is added once and a repeated route
  // does not mark the month view twice for each change.
  if (!manager) {
    manager = make(context.session, owner);
    manager->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<MonthWindow> month = context.month;
    ProgramSession& session = context.session;
    QObject::connect(manager, &ScheduleManagerWindow::ListChanged, manager, [&session, month, manager] {
      RouteContext{session, month, manager}.MarkMonthChanged();
    });
  }
  // An invalid request date falls back to the manager's own last query.
  manager->Populate(request.date.isValid() ? alarms::ShownDate(request.date) : manager->Manager().Query());
  manager->show();
  manager->raise();
  manager->activateWindow();
}

void OpenAlarmManager(const RouteContext& context, const ViewRequest& request) {
  ShowManager<AlarmManagerWindow>(context, request, [](ProgramSession& session, QWidget* owner) {
    auto* made = new AlarmManagerWindow(session.context(), *session.session().database(),
                                        session.session().CurrentUser(), session.settings());
    // Reparenting with the window's own flags keeps the manager a separate window while it is
    // owned by the route's window.
    made->setParent(owner, made->windowFlags());
    return made;
  });
}

void OpenReminderManager(const RouteContext& context, const ViewRequest& request) {
  ShowManager<ReminderManagerWindow>(context, request, [&context](ProgramSession& session, QWidget* owner) {
    auto* made = new ReminderManagerWindow(session.context(), *session.session().database(),
                                           session.session().CurrentUser(), session.settings(),
                                           session.session().settings(), MailSetUpFor(session, context.month));
    made->setParent(owner, made->windowFlags());
    return made;
  });
}

}  // namespace

void AddAlarmRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::AlarmManager, OpenAlarmManager);
  routes.Add(Request::ReminderManager, OpenReminderManager);
}

}  // namespace brindale::app
