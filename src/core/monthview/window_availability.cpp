#include "core/monthview/window_availability.h"

#include <set>

namespace brindale::monthview {
namespace {

// One request a line, so a window that arrives takes out its own line.
// clang-format off
const std::set<Request> kPending{
};
// clang-format on

}  // namespace

bool WindowPending(Request what) { return kPending.contains(what); }

QString PendingWindowTip() {
  return QStringLiteral("Not available yet: this window comes with a later version of Brindale.");
}

}  // namespace brindale::monthview
