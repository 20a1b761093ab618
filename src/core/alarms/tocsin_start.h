#pragma once
// After an alarm or reminder is saved, the alarm clock that delivers it must
// run and start with the desktop: its autostart entry, then the program
// itself when the install has it (a second copy ends itself), then the
// setting that starts it with the main program.
#include "core/paths/install_paths.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::platform {
class Autostart;
class Shell;
}  // namespace brindale::platform

namespace brindale::alarms {

void EnsureTocsinRuns(const InstallPaths& paths, platform::Autostart& autostart, platform::Shell& shell,
                      ProgramSettings& settings);

}  // namespace brindale::alarms
