#pragma once
// Skin colours are 24-bit values with red in the low byte. Button styles take
// them as RRGGBB text, drawing as opaque ARGB.
#include <QColor>
#include <QString>

namespace brindale::render {

QColor SkinColor(int colour);

// Six upper-case hex digits, red first. -1 stands for the skin's
// background colour, given as backgroundColor; only the low 24 bits of
// other values count.
QString ColorToHex(int colour, int backgroundColor);

// Opaque ARGB as a signed 32-bit value: white is -1.
qint32 ColorToArgb(int colour);

// The colour of RRGGBB text (a leading '#' is allowed); invalid otherwise.
QColor ColorFromHex(const QString& text);

}  // namespace brindale::render
