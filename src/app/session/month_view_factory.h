#pragma once
// How the session gets its month view. After login (after the Today in
// History window when that comes first) the session calls the factory; the
// window it returns is shown, deletes itself when it closes, saves its
// month notes as it unloads, and asks the session to log out and exit.
#include <functional>

namespace brindale::app {

class ProgramSession;
class SkinnedWindow;

using MonthViewFactory = std::function<SkinnedWindow*(ProgramSession& session)>;

// The program's month view, MonthWindow, wired to the session: its log
// out and exit, and its requests for other windows (StandardRoutes()).
MonthViewFactory MonthWindowFactory();

}  // namespace brindale::app
