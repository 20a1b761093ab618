#include "core/calendar/text_measure.h"

#include <algorithm>
#include <cmath>

namespace brindale::calendar {

QSizeF FontFreeMeasure::TextSize(const TextFont& font, const QString& text) const {
  const double em = font.pointSize * 96.0 / 72.0;
  return {0.55 * em * double(text.size()), 1.25 * em};
}

FittedText FitTextWithEllipsisSized(const TextMeasure& measure, const TextFont& font, const QString& text,
                                    double maxWidth) {
  const QSizeF whole = measure.TextSize(font, text);
  if (whole.width() <= maxWidth || text.isEmpty()) return {text, whole};
  // The longest beginning that fits, followed by "...". A longer beginning
  // is never narrower, so rather than trying every length the search starts
  // at the length the text's average character width suggests and steps
  // from there: the month view shortens up to a hundred labels per rebuild,
  // and each measurement shapes text.
  const QString dots = QStringLiteral("...");
  const auto tryLength = [&](qsizetype n, QSizeF& size) {
    size = measure.TextSize(font, text.left(n) + dots);
    return size.width() < maxWidth;
  };
  const double perChar = whole.width() / double(text.size());
  const double dotsWidth = measure.TextSize(font, dots).width();
  qsizetype n = perChar > 0 ? qsizetype(std::floor((maxWidth - dotsWidth) / perChar)) : 1;
  n = std::clamp<qsizetype>(n, 1, text.size());
  QSizeF size;
  if (tryLength(n, size)) {
    QSizeF longer;
    while (n < text.size() && tryLength(n + 1, longer)) {
      ++n;
      size = longer;
    }
    return {text.left(n) + dots, size};
  }
  while (--n >= 1)
    if (tryLength(n, size)) return {text.left(n) + dots, size};
  return {text, whole};
}

QString FitTextWithEllipsis(const TextMeasure& measure, const TextFont& font, const QString& text, double maxWidth) {
  return FitTextWithEllipsisSized(measure, font, text, maxWidth).text;
}

}  // namespace brindale::calendar
