// The start-up check windows and the text prompt.
#include "app/prompt/text_prompt_window.h"
#include "app/startup/database_error_window.h"
#include "app/startup/dpi_error_window.h"
#include "app/startup/flash_error_window.h"
#include "app/startup/resolution_error_window.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {
using namespace brindale::app;

// Each shot registers a name together with a factory that builds its window from the fixture; the
// four start-up check windows get the fixture's check context plus either its printer or its
// settings.
BRINDALE_SHOT("resolution_error",
              [](ShotFixture& f) { return std::make_unique<ResolutionErrorWindow>(f.CheckContext(), f.printer()); });
BRINDALE_SHOT("dpi_error",
              [](ShotFixture& f) { return std::make_unique<DpiErrorWindow>(f.CheckContext(), f.printer()); });
BRINDALE_SHOT("database_error",
              [](ShotFixture& f) { return std::make_unique<DatabaseErrorWindow>(f.CheckContext(), f.settings()); });
BRINDALE_SHOT("flash_error",
              [](ShotFixture& f) { return std::make_unique<FlashErrorWindow>(f.CheckContext(), f.settings()); });
// The prompt takes the fixture's plain context instead of its check context, and its wording is
// two fixed strings.
BRINDALE_SHOT("text_prompt", [](ShotFixture& f) {
  return std::make_unique<TextPromptWindow>(f.Context(), "Please enter a name for this new theme!", "Name your Theme!");
});

}  // namespace
}  // namespace brindale::shots
