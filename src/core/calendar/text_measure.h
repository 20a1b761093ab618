#pragma once
// Label widths decide where text is cut and how far lines move down, so the
// model measures text through this small interface: the program uses the
// font metrics of the real fonts (render/text_measure), tests a fixed-width
// stand-in.
#include <QSizeF>
#include <QString>

namespace brindale::calendar {

// A font as the views name it: family, size in points (at 96 DPI), bold.
struct TextFont {
  QString family;
  int pointSize = 8;
  bool bold = false;

  bool operator==(const TextFont&) const = default;
};

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width and height, in pixels, of the text drawn in one line in the font.
  virtual QSizeF TextSize(const TextFont& font, const QString& text) const = 0;
};

// Sizes reckoned from the number of characters, with no font loaded, for
// output that shows neither where labels stand nor how they were shortened
// (the command line's text calendars): a character 0.55 em wide, a line
// 1.25 em high, the em being the font's size in pixels.
class FontFreeMeasure final : public TextMeasure {
 public:
  QSizeF TextSize(const TextFont& font, const QString& text) const override;
};

// When the text is wider than maxWidth, the longest beginning of it followed
// by "..." whose width is below maxWidth; the text unchanged when it fits or
// when not even one character and "..." fit.
QString FitTextWithEllipsis(const TextMeasure& measure, const TextFont& font, const QString& text, double maxWidth);

// The same, with the size of the text returned (saves measuring it again).
struct FittedText {
  QString text;
  QSizeF size;
};
FittedText FitTextWithEllipsisSized(const TextMeasure& measure, const TextFont& font, const QString& text,
                                    double maxWidth);

}  // namespace brindale::calendar
