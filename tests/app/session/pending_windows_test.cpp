#include <gtest/gtest.h>

#include "app/session/view_request_routes.h"
#include "core/monthview/window_availability.h"

namespace brindale::app {
namespace {

using monthview::Request;

// A request the program can carry out is routed (to its window, or to the
// session for logging out, ending and synchronizing the time); every other
// one is listed as pending, so its entries and buttons are disabled instead
// of doing nothing.
TEST(PendingWindows, EveryRequestIsRoutedOrListedAsPendingNeverBoth) {
  const ViewRequestRoutes routes = StandardRoutes();
  for (int i = 0; i <= int(Request::PrintDay); ++i) {
    const auto what = Request(i);
    SCOPED_TRACE(i);
    EXPECT_NE(routes.Has(what), monthview::WindowPending(what));
  }
}

}  // namespace
}  // namespace brindale::app
