#pragma once
// The look a skinned window gives the ordinary Qt controls inside it, so
// that every window shows one look per role: plain push buttons drawn flat
// in the face colour, text colour and font of the window's command buttons,
// scroll bars in the same colours on the window's background, and disabled
// texts that stay readable. SkinnedWindow applies it; windows add nothing.
#include <QColor>
#include <QPalette>
#include <QString>

#include "controls/moviebutton/button_style.h"

namespace brindale::app {

// The colours a flat control takes from a button style on a background:
// the middle of each face's gradient, and a text colour that reads on it.
struct FlatColors {
  QColor face, hoverFace, pressedFace, border, text, hoverText, pressedText, disabledText;
};
FlatColors FlatColorsOf(const moviebutton::ButtonStyle& style, const QColor& background);

// The text of a disabled field (line, spin, combo and text boxes, lists),
// readable (4.5:1) on the field's inside whether the style draws it in its
// disabled or its normal colour.
QColor DisabledFieldText(const QPalette& palette);

// The style sheet for QPushButton, QScrollBar and disabled fields in a
// window of this background whose command buttons play `style`. (A style
// sheet rather than a palette: a window's style sheet gives each control
// the palette it names, so an inherited one would not last.)
QString PlainControlsStyleSheet(const moviebutton::ButtonStyle& style, const QColor& background,
                                const QColor& disabledFieldText);

}  // namespace brindale::app
