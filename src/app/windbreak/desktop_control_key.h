#pragma once
// The Ctrl key as the window system has it at this moment. On X11 the
// server answers for the whole desktop, whichever window has the focus;
// under Wayland a program only learns of keys pressed in its own windows,
// so Ctrl in the browser reads as up.
#include "core/windbreak/popup_policy.h"

namespace brindale::app {

class DesktopControlKey final : public windbreak::ControlKeyState {
 public:
  bool ControlDown() const override;
};

}  // namespace brindale::app
