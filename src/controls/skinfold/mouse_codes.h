#pragma once
// Mouse buttons and modifier keys as the controls' mouse events carry them:
// button 1 left, 2 right, 4 middle; shift 1, control 2, alt 4.
#include <Qt>

namespace brindale::skinfold {

inline short ButtonMask(Qt::MouseButtons buttons) {
  short mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

inline short ShiftMask(Qt::KeyboardModifiers modifiers) {
  short mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace brindale::skinfold
