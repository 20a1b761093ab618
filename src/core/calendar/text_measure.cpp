#include "core/calendar/text_measure.h"

namespace brindale::calendar {

QString FitTextWithEllipsis(const TextMeasure& measure, const TextFont& font, const QString& text, double maxWidth) {
  if (measure.TextSize(font, text).width() <= maxWidth) return text;
  const QString dots = QStringLiteral("...");
  for (qsizetype n = text.size(); n >= 1; --n) {
    const QString candidate = text.left(n) + dots;
    if (measure.TextSize(font, candidate).width() < maxWidth) return candidate;
  }
  return text;
}

}  // namespace brindale::calendar
