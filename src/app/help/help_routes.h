#pragma once
// The Help! menu's windows: the help menu window, the about window and the
// update check asked for by the user, each shown modally. "Update Now!"
// ends the program.
#include <functional>

namespace brindale::app {

class ViewRequestRoutes;

void AddHelpRoutes(ViewRequestRoutes& routes);

// What "Update Now!" does once the update window has closed.
void EndProgramForUpdate();

}  // namespace brindale::app
