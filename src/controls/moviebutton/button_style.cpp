#include "controls/moviebutton/button_style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>

#include "controls/moviebutton/button_colors.h"
#include "core/util/regular_file.h"

namespace brindale::moviebutton {
namespace {

// The built-in looks share one raised, glossy face in a lighter shade of
// the window colour; command buttons are rounded with their caption,
// month navigation buttons are pills with a chevron.
const char kBuiltInFace[] =
    "face = background lighter 150, background lighter 108\n"
    "hover_face = background lighter 175, background lighter 128\n"
    "pressed_face = background darker 118, background lighter 112\n"
    "border = background darker 175\n"
    "border_width = 1\n"
    "text = white\n"
    "hover_text = white\n"
    "pressed_text = white\n"
    "text_shadow = background darker 190 alpha 170\n"
    "font = Verdana\n"
    "bold = True\n"
    "gloss = True\n";

QByteArray BuiltInStyle(const char* shape, int fontSize, const char* glyph) {
  return QByteArray(kButtonStyleHeader) + "\nshape = " + shape + "\nradius = 5\n" + kBuiltInFace +
         "font_size = " + QByteArray::number(fontSize) + "\nglyph = " + glyph + "\n";
}

std::optional<bool> ParseBool(const QString& v) {
  if (v.compare("true", Qt::CaseInsensitive) == 0 || v == "1") return true;
  if (v.compare("false", Qt::CaseInsensitive) == 0 || v == "0") return false;
  return std::nullopt;
}

std::optional<ButtonFace> ParseFace(const QString& v) {
  const QStringList parts = v.split(',');
  if (parts.size() < 1 || parts.size() > 2) return std::nullopt;
  const auto top = ParseStyleColor(parts[0]);
  const auto bottom = ParseStyleColor(parts.size() == 2 ? parts[1] : parts[0]);
  if (!top || !bottom) return std::nullopt;
  return ButtonFace{*top, *bottom};
}

template <typename T>
bool Set(T& target, const std::optional<T>& value) {
  if (!value) return false;
  target = *value;
  return true;
}

// False for a value that cannot be read; unknown keys are skipped so newer
// files still load.
bool ApplyKey(ButtonStyle& s, const QString& key, const QString& v) {
  bool ok = true;
  if (key == "shape") {
    if (v == "rounded")
      s.shape = ButtonShape::Rounded;
    else if (v == "pill")
      s.shape = ButtonShape::Pill;
    else if (v == "rectangle")
      s.shape = ButtonShape::Rectangle;
    else
      return false;
  } else if (key == "radius") {
    s.radius = v.toDouble(&ok);
  } else if (key == "face") {
    return Set(s.face, ParseFace(v));
  } else if (key == "hover_face") {
    return Set(s.hoverFace, ParseFace(v));
  } else if (key == "pressed_face") {
    return Set(s.pressedFace, ParseFace(v));
  } else if (key == "border") {
    return Set(s.border, ParseStyleColor(v));
  } else if (key == "border_width") {
    s.borderWidth = v.toDouble(&ok);
  } else if (key == "text") {
    return Set(s.text, ParseStyleColor(v));
  } else if (key == "hover_text") {
    return Set(s.hoverText, ParseStyleColor(v));
  } else if (key == "pressed_text") {
    return Set(s.pressedText, ParseStyleColor(v));
  } else if (key == "text_shadow") {
    if (v == "none")
      s.textShadow.reset();
    else if (auto c = ParseStyleColor(v))
      s.textShadow = c;
    else
      return false;
  } else if (key == "font") {
    s.fontName = v;
  } else if (key == "font_size") {
    s.fontSize = v.toInt(&ok);
    ok = ok && s.fontSize > 0;
  } else if (key == "bold") {
    return Set(s.bold, ParseBool(v));
  } else if (key == "gloss") {
    return Set(s.gloss, ParseBool(v));
  } else if (key == "glyph") {
    if (v == "caption")
      s.glyph = ButtonGlyph::Caption;
    else if (v == "left")
      s.glyph = ButtonGlyph::Left;
    else if (v == "right")
      s.glyph = ButtonGlyph::Right;
    else
      return false;
  }
  return ok;
}

QPainterPath ShapePath(const QRectF& r, const ButtonStyle& s) {
  QPainterPath path;
  const double radius = s.shape == ButtonShape::Pill        ? r.height() / 2
                        : s.shape == ButtonShape::Rectangle ? 0
                                                            : std::min(s.radius, r.height() / 2);
  path.addRoundedRect(r, radius, radius);
  return path;
}

void PaintChevron(QPainter& painter, const QRectF& r, bool left, const QColor& colour) {
  const double h = std::min(r.height() * 0.42, r.width() * 0.5);
  const double w = h * 0.6;
  const QPointF c = r.center();
  const double tip = left ? -w / 2 : w / 2;
  QPainterPath chevron;
  chevron.moveTo(c.x() - tip, c.y() - h / 2);
  chevron.lineTo(c.x() + tip, c.y());
  chevron.lineTo(c.x() - tip, c.y() + h / 2);
  painter.setPen(QPen(colour, std::max(2.0, h / 4.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(chevron);
}

}  // namespace

QColor StyleColor::Resolve(const QColor& background) const {
  QColor c = fromBackground ? background : fixed;
  if (lighter != 100) c = c.lighter(lighter);
  if (darker != 100) c = c.darker(darker);
  c.setAlpha(alpha);
  return c;
}

std::optional<StyleColor> ParseStyleColor(const QString& text) {
  const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return std::nullopt;
  StyleColor c;
  if (words[0] == "background") {
    c.fromBackground = true;
  } else {
    c.fixed = QColor::fromString(words[0]);
    if (!c.fixed.isValid()) return std::nullopt;
    c.alpha = c.fixed.alpha();
  }
  for (int i = 1; i < words.size(); i += 2) {
    if (i + 1 >= words.size()) return std::nullopt;
    bool ok = false;
    const int n = words[i + 1].toInt(&ok);
    if (!ok || n < 0) return std::nullopt;
    if (words[i] == "lighter")
      c.lighter = n;
    else if (words[i] == "darker")
      c.darker = n;
    else if (words[i] == "alpha" && n <= 255)
      c.alpha = n;
    else
      return std::nullopt;
  }
  return c;
}

std::optional<ButtonStyle> ParseButtonStyle(const QByteArray& content) {
  const QStringList lines = QString::fromUtf8(content).split('\n');
  if (lines.isEmpty() || lines[0].trimmed() != kButtonStyleHeader) return std::nullopt;
  ButtonStyle style;
  style.face = {*ParseStyleColor("background lighter 140"), *ParseStyleColor("background")};
  style.border = *ParseStyleColor("background darker 170");
  style.text = *ParseStyleColor("white");
  QStringList given;
  for (int i = 1; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const int eq = line.indexOf('=');
    if (eq < 0) return std::nullopt;
    const QString key = line.left(eq).trimmed();
    if (!ApplyKey(style, key, line.mid(eq + 1).trimmed())) return std::nullopt;
    given << key;
  }
  // States a style does not describe look like the normal one.
  if (!given.contains("hover_face")) style.hoverFace = style.face;
  if (!given.contains("pressed_face")) style.pressedFace = style.face;
  if (!given.contains("hover_text")) style.hoverText = style.text;
  if (!given.contains("pressed_text")) style.pressedText = style.text;
  return style;
}

std::optional<ButtonStyle> LoadButtonStyle(const QString& path) {
  const Result<QByteArray> text = ReadRegularFile(path, 64 * 1024);
  if (!text) return std::nullopt;
  return ParseButtonStyle(*text);
}

QByteArray BuiltInButtonStyleText(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::LeftArrow:
      return BuiltInStyle("pill", 14, "left");
    case ButtonKind::RightArrow:
      return BuiltInStyle("pill", 14, "right");
    case ButtonKind::Command:
      break;
  }
  return BuiltInStyle("rounded", 11, "caption");
}

const ButtonStyle& BuiltInButtonStyle(ButtonKind kind) {
  static const ButtonStyle styles[] = {*ParseButtonStyle(BuiltInButtonStyleText(ButtonKind::Command)),
                                       *ParseButtonStyle(BuiltInButtonStyleText(ButtonKind::LeftArrow)),
                                       *ParseButtonStyle(BuiltInButtonStyleText(ButtonKind::RightArrow))};
  return styles[int(kind)];
}

void PaintButton(QPainter& painter, const QRect& rect, const ButtonStyle& style, ButtonState state,
                 const QColor& background, const QString& caption, bool focused) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect, background);
  const double inset = style.borderWidth / 2 + 0.5;
  const QRectF r = QRectF(rect).adjusted(inset, inset, -inset, -inset);
  const QPainterPath shape = ShapePath(r, style);
  const ButtonFace& face = state == ButtonState::Hover     ? style.hoverFace
                           : state == ButtonState::Pressed ? style.pressedFace
                                                           : style.face;
  QLinearGradient fill(0, r.top(), 0, r.bottom());
  fill.setColorAt(0, face.top.Resolve(background));
  fill.setColorAt(1, face.bottom.Resolve(background));
  painter.fillPath(shape, fill);
  // A disabled button loses its gloss and its caption leans: readable text
  // alone would leave it looking as pressable as the others.
  const bool disabled = state == ButtonState::Disabled;
  if (style.gloss && state != ButtonState::Pressed && !disabled) {
    QLinearGradient gloss(0, r.top(), 0, r.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 18));
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), gloss);
    painter.restore();
  }
  if (style.borderWidth > 0) {
    painter.setPen(QPen(style.border.Resolve(background), style.borderWidth));
    painter.drawPath(shape);
  }
  const StyleColor& textStyle = state == ButtonState::Hover     ? style.hoverText
                                : state == ButtonState::Pressed ? style.pressedText
                                                                : style.text;
  QColor text = textStyle.Resolve(background);
  if (disabled) text = DisabledCaptionColor(text, FaceMiddle(face, background));
  const QRectF content = r.translated(0, state == ButtonState::Pressed ? 1 : 0);
  if (style.glyph != ButtonGlyph::Caption) {
    if (style.textShadow)
      PaintChevron(painter, content.translated(0, 1), style.glyph == ButtonGlyph::Left,
                   style.textShadow->Resolve(background));
    PaintChevron(painter, content, style.glyph == ButtonGlyph::Left, text);
  } else {
    QFont font(style.fontName);
    font.setPixelSize(style.fontSize);
    font.setBold(style.bold);
    font.setItalic(disabled);
    painter.setFont(font);
    // A caption wider than its button ends in an ellipsis, never mid-letter.
    const QString shown = painter.fontMetrics().elidedText(caption, Qt::ElideRight, int(content.width()) - 4);
    if (style.textShadow && !disabled) {
      painter.setPen(style.textShadow->Resolve(background));
      painter.drawText(content.translated(0, 1), Qt::AlignCenter, shown);
    }
    painter.setPen(text);
    painter.drawText(content, Qt::AlignCenter, shown);
  }
  if (focused) {
    QColor ring = text;
    ring.setAlpha(150);
    painter.setPen(QPen(ring, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ShapePath(r.adjusted(3, 3, -3, -3), style));
  }
  painter.restore();
}

}  // namespace brindale::moviebutton
