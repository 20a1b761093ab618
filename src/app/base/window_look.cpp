/*
 * Derives flat colours from a movie button style and writes them into one style sheet for plain
 * push buttons, scroll bars and disabled fields. Text colours are first made opaque on the
 * background. Each face is then taken from the middle of its gradient and adjusted against its own
 * text. The disabled caption comes from the finished text and face. DisabledFieldText adjusts the
 * palette's disabled text twice: first against the disabled base, then against the active base.
 */
#include "app/base/window_look.h"

#include <algorithm>

#include "controls/moviebutton/button_colors.h"
#include "render/contrast.h"

namespace brindale::app {
namespace {

using moviebutton::ResolveOpaque;

// A flat face is the middle of the gradient the style draws, darkened or
// lightened as far as the caption needs to stay readable on it.
QColor FlatFace(const moviebutton::ButtonFace& face, const QColor& text, const QColor& background) {
  return render::ReadableOn(moviebutton::FaceMiddle(face, background), text);
}

QString Hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

}  // namespace

FlatColors FlatColorsOf(const moviebutton::ButtonStyle& style, const QColor& background) {
  FlatColors c;
  // Texts are resolved before faces because each FlatFace call needs its opaque text to adjust
  // against.
  c.text = ResolveOpaque(style.text, background);
  c.hoverText = ResolveOpaque(style.hoverText, background);
  c.pressedText = ResolveOpaque(style.pressedText, background);
  c.face = FlatFace(style.face, c.text, background);
  c.hoverFace = FlatFace(style.hoverFace, c.hoverText, background);
  c.pressedFace = FlatFace(style.pressedFace, c.pressedText, background);
  c.border = ResolveOpaque(style.border, background);
  c.disabledText = moviebutton::DisabledCaptionColor(c.text, c.face);
  return c;
}

QString PlainControlsStyleSheet(const moviebutton::ButtonStyle& style, const QColor& background,
                                const QColor& disabledFieldText) {
  const FlatColors c = FlatColorsOf(style, background);
  // The corner radius is capped at 4 pixels: a style radius of 10 gives 4px, and a radius of 2
  // stays 2px.
  const int radius = std::min(int(style.radius), 4);
  // Each piece of the sheet numbers its markers from %1 and fills them with its own chain of arg
  // calls. Each call takes the lowest markers left, in order.
  QString sheet = QStringLiteral(
                      "QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                      " padding: 3px 10px; font-family: \"%5\"; font-size: %6px; font-weight: %7; }"
                      " QPushButton:hover { background: %8; color: %9; }")
                      .arg(Hex(c.face), Hex(c.text), Hex(c.border))
                      .arg(radius)
                      .arg(style.fontName)
                      .arg(style.fontSize)
                      .arg(style.bold ? QStringLiteral("bold") : QStringLiteral("normal"))
                      .arg(Hex(c.hoverFace), Hex(c.hoverText));
  // A focused button shows its border in the text colour; a disabled one keeps the normal face and
  // uses the derived disabled caption.
  sheet += QStringLiteral(
               " QPushButton:pressed { background: %1; color: %2; }"
               " QPushButton:focus { border-color: %3; }"
               " QPushButton:disabled { background: %4; color: %5; }")
               .arg(Hex(c.pressedFace), Hex(c.pressedText), Hex(c.text), Hex(c.face), Hex(c.disabledText));
  // Scroll bars: a flat handle of the button face on the window's colour,
  // without arrow buttons.
  sheet += QStringLiteral(
               " QScrollBar:vertical { background: %1; width: 14px; margin: 0; border: none; }"
               " QScrollBar:horizontal { background: %1; height: 14px; margin: 0; border: none; }"
               " QScrollBar::handle { background: %2; border: 1px solid %3; border-radius: 4px; }"
               " QScrollBar::handle:hover { background: %4; }"
               " QScrollBar::handle:vertical { min-height: 24px; margin: 2px; }"
               " QScrollBar::handle:horizontal { min-width: 24px; margin: 2px; }"
               " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               " QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
               .arg(Hex(background), Hex(c.face), Hex(c.border), Hex(c.hoverFace));
  // Only the text colour of disabled fields is set; their backgrounds stay as the style draws
  // them.
  sheet += QStringLiteral(
               " QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QTextEdit:disabled,"
               " QPlainTextEdit:disabled, QAbstractItemView:disabled { color: %1; }")
               .arg(Hex(disabledFieldText));
  return sheet;
}

QColor DisabledFieldText(const QPalette& palette) {
  const QColor onDisabled = render::ReadableOn(palette.color(QPalette::Disabled, QPalette::Text),
                                               palette.color(QPalette::Disabled, QPalette::Base));
  // The second pass starts from the colour already adjusted for the disabled base and adjusts it
  // again for the active base.
  return render::ReadableOn(onDisabled, palette.color(QPalette::Active, QPalette::Base));
}

}  // namespace brindale::app
