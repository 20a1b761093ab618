/*
 * Parses a skin description made of "key = value" lines into SkinData. It starts from the built-in
 * skin with its picture cleared, so keys that are not set keep their built-in values. Blank lines
 * and lines starting with "#" are skipped. Every other line must name a known key with a value of
 * the right form, and the first line that does not stops the parse with an error naming its
 * 1-based line number. A later line overrides an earlier one for the same key.
 */
#include "render/frame_skin/csd_fields.h"

#include <QColor>
#include <QStringList>
#include <optional>

namespace brindale::skinfold {
namespace {

std::optional<bool> Flag(const QString& text) {
  const QString t = text.trimmed().toLower();
  // Only these four spellings, in any letter case, are accepted; "yes" or an empty value fails.
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  return std::nullopt;
}

std::optional<int> Number(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> Colour(const QString& text) {
  const QString t = text.trimmed();
  // A value starting with "#" is read as a Qt colour name such as "#ff0000", and anything else
  // must be a plain decimal number.
  if (t.startsWith('#')) {
    const QColor color = QColor::fromString(t);
    if (!color.isValid()) return std::nullopt;
    return ValueFromColor(color);
  }
  return Number(t);
}

std::optional<SkinElement> Element(const QString& text) {
  const QStringList parts = text.split(',');
  // Exactly six comma fields are needed: left, top, right, bottom, a text field kept as written,
  // and a visibility flag; e.g. "5,5,21,21,sys,true".
  if (parts.size() != 6) return std::nullopt;
  const auto left = Number(parts[0]), top = Number(parts[1]);
  const auto right = Number(parts[2]), bottom = Number(parts[3]);
  const auto visible = Flag(parts[5]);
  if (!left || !top || !right || !bottom || !visible) return std::nullopt;
  return SkinElement{*left, *top, *right, *bottom, parts[4].trimmed(), *visible};
}

// Applies one "key = value"; false when the key is unknown or the value
// does not fit it.
bool Apply(SkinData& skin, const QString& key, const QString& value) {
  auto setFlag = [&](bool& field) {
    auto f = Flag(value);
    if (f) field = *f;
    return bool(f);
  };
  auto setNumber = [&](int& field, std::optional<int> n) {
    if (n) field = *n;
    return bool(n);
  };
  // Text keys take the whole value, empty included, and cannot fail.
  if (key == "name") return skin.name = value, true;
  if (key == "author") return skin.author = value, true;
  if (key == "caption_font") return skin.captionFontName = value, true;
  if (key == "status_font") return skin.statusFontName = value, true;
  if (key == "transparent_buttons") return setFlag(skin.transparentButtons);
  if (key == "tile_background") return setFlag(skin.tileBackground);
  if (key == "caption_size") return setNumber(skin.captionFontSize, Number(value));
  if (key == "status_size") return setNumber(skin.statusFontSize, Number(value));
  if (key == "background_color") return setNumber(skin.backgroundColor, Colour(value));
  if (key == "transparent_color") return setNumber(skin.transparentColor, Colour(value));
  if (key.startsWith("element.")) {
    // The index follows "element.", so "element.3" sets elements[3]; an index outside 0 to
    // kElementCount - 1 rejects the line.
    const auto index = Number(key.mid(8));
    const auto element = Element(value);
    if (!index || *index < 0 || *index >= kElementCount || !element) return false;
    skin.elements[*index] = *element;
    return true;
  }
  return false;
}

}  // namespace

Result<SkinData> ParseCsdFields(const QString& text) {
  SkinData skin = BuiltInSkin();
  skin.skinPicture = QImage();
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype equals = line.indexOf('=');
    // The check equals > 0 rejects a line that starts with "="; the value is everything after the
    // first "=", so a value may itself contain "=".
    const bool applied = equals > 0 && Apply(skin, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    if (!applied) return MakeError(1, QString("line %1: cannot use \"%2\"").arg(i + 1).arg(line));
  }
  return skin;
}

}  // namespace brindale::skinfold
