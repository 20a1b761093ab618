#pragma once
// The event windows' routes: "Schedule Event" and the new-event spots open a
// new editor on the day, a click on an event or "Edit Event" an editor on
// that event, "Holiday Manager" the manager. Each editor is a window of its
// own; what they save marks the month view to be built again.
namespace brindale::app {

class ViewRequestRoutes;

void AddEventRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
