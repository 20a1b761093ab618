#pragma once
// The seam the month view plugs into. The session makes the month view
// through a MonthViewFactory once a user has logged in (after the Today in
// History window when that comes first); the month view calls the
// session's LogOut and ExitProgram from its menu and frame, and
// OpenPasswordPrompt for the password book.
#include <functional>

#include "app/base/skinned_window.h"

namespace brindale::app {

class ProgramSession;

class MonthViewWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  using SkinnedWindow::SkinnedWindow;

  // Log out and exit, before the session ends: the month as the desktop
  // wallpaper when the user keeps it so, and the shown month's notes.
  virtual void SaveBeforeLeaving() = 0;
};

// Makes the logged-in user's month view and shows it. The session owns
// nothing of it: the window deletes itself when it closes.
using MonthViewFactory = std::function<MonthViewWindow*(ProgramSession& session)>;

}  // namespace brindale::app
