#pragma once
// How well one colour reads on another, as the accessibility guidelines
// count it, and the nearest shade of a colour that reads well enough.
#include <QColor>

namespace brindale::render {

// 1 (the same) to 21 (black on white) for two opaque colours. Texts want
// at least kReadableContrast.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;
// `text` itself when it reads well enough on `back`; else the nearest shade
// of it, darker on a light background and lighter on a dark one, that does.
QColor ReadableOn(const QColor& text, const QColor& back, double minimum = kReadableContrast);

}  // namespace brindale::render
