#pragma once
// Windows this version does not have yet. Every menu entry and button that
// would open one is shown disabled with PendingWindowTip() as its tooltip,
// so no click ever does nothing. A window that arrives takes its request
// off the list in window_availability.cpp (one line) when it adds its route.
#include <QString>

#include "core/monthview/month_view_host.h"

namespace brindale::monthview {

bool WindowPending(Request what);
QString PendingWindowTip();

}  // namespace brindale::monthview
