/*
 * Registers the month view's event requests with their handlers. New-event and edit requests each
 * create a separate editor window that deletes itself on close and marks the month view changed
 * whenever it saves or deletes. The holiday manager instead runs modally as a local object.
 */
#include "app/events/event_routes.h"

#include "app/events/event_editor_window.h"
#include "app/events/holiday_manager_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/base/user_messages.h"
#include "app/session/view_request_routes.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {

using monthview::Request;
using monthview::ViewRequest;

EventEditorWindow* MakeEditor(const RouteContext& context) {
  ProgramSession& session = context.session;
  auto* editor = new EventEditorWindow(session.context(), *session.session().database(), session.settings());
  editor->setAttribute(Qt::WA_DeleteOnClose);
  // The context is captured by copy, since the editor outlives this route call.
  QObject::connect(editor, &EventEditorWindow::EventsChanged, editor, [context] { context.MarkMonthChanged(); });
  return editor;
}

void OpenNewEvent(const RouteContext& context, const ViewRequest& request) {
  EventEditorWindow* editor = MakeEditor(context);
  // A request without a valid date falls back to today.
  editor->CreateNewEvent(request.date.isValid() ? request.date : ProgramClock().Today());
  editor->show();
}

void OpenEvent(const RouteContext& context, const ViewRequest& request) {
  EventEditorWindow* editor = MakeEditor(context);
  if (Status s = editor->OpenEventByID(request.eventID); !s) {
    // Told over the month view: the editor never shows.
    if (context.month) TellError(*context.month, s.error(), UserMessage::Icon::Warning);
    editor->deleteLater();
    return;
  }
  editor->show();
}

void OpenHolidayManager(const RouteContext& context, const ViewRequest&) {
  ProgramSession& session = context.session;
  HolidayManagerWindow manager(session.context(), *session.session().database(), ProgramClock().Today());
  // The reference capture relies on ShowModal running the window to its end before this function
  // returns, since the manager is a local.
  QObject::connect(&manager, &HolidayManagerWindow::HolidaysChanged, [&context] { context.MarkMonthChanged(); });
  manager.ShowModal();
}

}  // namespace

void AddEventRoutes(ViewRequestRoutes& routes) {
  routes.Add(Request::NewEvent, OpenNewEvent);
  routes.Add(Request::EditEvent, OpenEvent);
  routes.Add(Request::HolidayManager, OpenHolidayManager);
}

}  // namespace brindale::app
