#pragma once
// What the alarm clock's windows share: they have no user skin, so their
// frames keep their own colour, and their buttons are the install's own.
namespace brindale::app {

// Red 77, green 115, blue 154, as a 24-bit colour with red in the low byte.
inline constexpr int kTocsinBackColor = 77 | (115 << 8) | (154 << 16);

}  // namespace brindale::app
