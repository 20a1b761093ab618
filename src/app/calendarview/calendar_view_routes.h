#pragma once
// The week and day views as destinations of the views' requests: each opens
// once under the month view and, asked again, shows the new week or day.
// Their own requests (the event editor, the managers, the day view) go
// through the same table of routes.
#include "app/session/view_request_routes.h"

namespace brindale::app {

void AddCalendarViewRoutes(ViewRequestRoutes& routes);

}  // namespace brindale::app
