#pragma once
// The plain colours of a button style on a background: what a translucent
// style colour shows as, the middle of a face's gradient (a flat face), and
// a disabled caption that stays readable.
#include <QColor>

#include "controls/moviebutton/button_style.h"

namespace brindale::moviebutton {

QColor ResolveOpaque(const StyleColor& colour, const QColor& background);
QColor Midway(const QColor& a, const QColor& b);
QColor FaceMiddle(const ButtonFace& face, const QColor& background);
// Dimmed half way into the face, yet readable (4.5:1) on it.
QColor DisabledCaptionColor(const QColor& text, const QColor& face);

}  // namespace brindale::moviebutton
