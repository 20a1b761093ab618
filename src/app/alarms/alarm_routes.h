#pragma once
// The alarm and reminder windows' routes: "Alarm Manager" and "Email
// Reminders" show their manager (one of each, raised when open, with its
// last query); a day's alarm or reminder mark shows that day's rows. What
// the managers and their new-row windows write marks the month view to be
// built again.
namespace brindale::app {

class ViewRequestRoutes;

void AddAlarmRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
