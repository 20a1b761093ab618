#pragma once
// The look of a movie button, read from a button style file (the file a
// skin names as its button movie). The format is described in
// docs/skins.md; a file that is not a button style gives nothing, and the
// button then keeps its built-in look.
#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QString>
#include <optional>

namespace brindale::moviebutton {

enum class ButtonKind { Command, LeftArrow, RightArrow };
enum class ButtonState { Normal, Hover, Pressed, Disabled };
enum class ButtonShape { Rounded, Pill, Rectangle };
enum class ButtonGlyph { Caption, Left, Right };

// A colour given relative to the host's background colour or fixed:
// "background", "#rrggbb" or a colour name, then any of "lighter N",
// "darker N", "alpha N".
struct StyleColor {
  bool fromBackground = false;
  QColor fixed;
  int lighter = 100;
  int darker = 100;
  int alpha = 255;
  QColor Resolve(const QColor& background) const;
};

struct ButtonFace {
  StyleColor top;
  StyleColor bottom;
};

struct ButtonStyle {
  ButtonShape shape = ButtonShape::Rounded;
  double radius = 5;
  ButtonFace face, hoverFace, pressedFace;
  StyleColor border;
  double borderWidth = 1;
  StyleColor text, hoverText, pressedText;
  std::optional<StyleColor> textShadow;
  QString fontName = "Verdana";
  int fontSize = 11;  // pixels
  bool bold = true;
  bool gloss = false;
  ButtonGlyph glyph = ButtonGlyph::Caption;
};

inline constexpr char kButtonStyleHeader[] = "BrindaleButtonStyle 1";

std::optional<StyleColor> ParseStyleColor(const QString& text);
std::optional<ButtonStyle> ParseButtonStyle(const QByteArray& content);
std::optional<ButtonStyle> LoadButtonStyle(const QString& path);

// The look the install ships as skin/button, skin/larrow and skin/rarrow
// default.swf, and the look a button falls back to.
QByteArray BuiltInButtonStyleText(ButtonKind kind);
const ButtonStyle& BuiltInButtonStyle(ButtonKind kind);

void PaintButton(QPainter& painter, const QRect& rect, const ButtonStyle& style, ButtonState state,
                 const QColor& background, const QString& caption, bool focused = false);

}  // namespace brindale::moviebutton
