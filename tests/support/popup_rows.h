#pragma once
// What the popup stopper's tables of cases share: check marks made in one
// line, and a Ctrl key the test holds down or lets go.
#include "core/windbreak/popup_policy.h"

namespace brindale::test {

struct HeldKey : windbreak::ControlKeyState {
  bool ControlDown() const override { return down; }
  bool down = false;
};

// The advanced mode with exactly these options checked.
inline windbreak::PopupChecks Options(bool tenSeconds, bool sameDomain, bool controlKey) {
  windbreak::PopupChecks c;
  c.tenSeconds = tenSeconds;
  c.sameDomain = sameDomain;
  c.controlKey = controlKey;
  return c;
}

inline windbreak::PopupChecks Mode(windbreak::PopupMode mode) { return windbreak::WithMode({}, mode); }

}  // namespace brindale::test
