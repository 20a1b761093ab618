#pragma once
// "Update Now!": the update page opens in the user's browser and the update
// marker tells the companion programs to end; then the program ends.
#include <QDateTime>

#include "core/paths/install_paths.h"
#include "core/util/user_message.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::platform {
class Shell;
}

namespace brindale::update {

UserMessage UpdateNowQuestion();

// Opens the page and writes the marker (holding `now` as text). False when
// the marker could not be written.
bool BeginUpdate(const InstallPaths& paths, const ProgramSettings& settings, platform::Shell& shell,
                 const QDateTime& now);

}  // namespace brindale::update
