// The month view of the fixture user, filling the screen.
#include "app/monthview/month_window.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

BRINDALE_SHOT("month_view", [](ShotFixture& f) {
  return std::make_unique<app::MonthWindow>(f.Context(), f.skin(), f.user(), f.Database(), f.settings());
});

}  // namespace
}  // namespace brindale::shots
