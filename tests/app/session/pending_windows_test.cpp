#include <gtest/gtest.h>

#include <set>

#include "app/session/view_request_routes.h"
#include "core/monthview/window_availability.h"

namespace brindale::app {
namespace {

using monthview::Request;

// A request the program can carry out is routed to its window or handled
// by the month view itself; every other one is listed as pending, so its
// entries and buttons are disabled instead of doing nothing.
TEST(PendingWindows, EveryRequestIsRoutedOrListedAsPendingNeverBoth) {
  const ViewRequestRoutes routes = StandardRoutes();
  const std::set<Request> handledByTheMonthView{Request::LogOut, Request::Exit, Request::SynchronizeTime};
  for (int i = 0; i <= int(Request::PrintDay); ++i) {
    const auto what = Request(i);
    SCOPED_TRACE(i);
    const bool carriedOut = routes.Has(what) || handledByTheMonthView.contains(what);
    EXPECT_NE(carriedOut, monthview::WindowPending(what));
  }
}

}  // namespace
}  // namespace brindale::app
