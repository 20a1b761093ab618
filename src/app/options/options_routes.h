#pragma once
// The options windows' routes: "Options" and "Windbreaker™" show their
// window modally, owned by the month view. The options window's buttons
// open the mail set-up and the calendar server sync (modally, over it) and
// the skin editor; emptying the graphics cache, or a sync, has the month
// drawn anew when it is next activated.
namespace brindale::app {

class ViewRequestRoutes;

void AddOptionsRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
