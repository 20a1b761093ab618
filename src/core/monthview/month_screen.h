#pragma once
// What the month view decides about the screen and the user's settings it
// starts with: the layout a changed screen asks for, the advice of a
// better resolution given once per screen size, and the settings row's
// time synchronisation and mail server.
#include <QSize>
#include <QString>
#include <optional>

#include "core/skins/month_layout.h"

namespace brindale {
class ProgramSettings;
}
namespace brindale::storage {
class Database;
}

namespace brindale::monthview {

// The layout to change to for a screen of `screen`; none: the current one
// stays (the same size, a screen under 800x600, or the window minimized or
// maximized).
std::optional<skins::LayoutClass> LayoutForScreen(QSize screen, skins::LayoutClass current, bool minimizedOrMaximized);

// True when the screen is no preferred resolution and it was not advised
// for this size before; the size is then remembered.
bool AdviseResolutionOnce(ProgramSettings& settings, QSize screen, int colourDepth);

struct MonthUserSettings {
  bool syncTimeAtLogin = false;       // autotimesync
  std::optional<QString> mailServer;  // SMTPServer; none when null
};
// From the user's settings row; all off when it cannot be read.
MonthUserSettings ReadMonthUserSettings(storage::Database& db);

}  // namespace brindale::monthview
