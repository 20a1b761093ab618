#include "app/windbreak/desktop_control_key.h"

#include <QGuiApplication>

namespace brindale::app {

// On xcb this asks the X server for the pointer's modifier state, a round
// trip that sees the keyboard of the whole desktop.
bool DesktopControlKey::ControlDown() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

}  // namespace brindale::app
