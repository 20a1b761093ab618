#include "render/text_measure/qt_text_measure.h"

namespace brindale::render {

QFont CalendarFont(const calendar::TextFont& font) {
  QFont f(font.family);
  f.setPixelSize((font.pointSize * 96 + 36) / 72);  // points at 96 DPI, rounded
  f.setBold(font.bold);
  return f;
}

const QFontMetricsF& QtTextMeasure::MetricsFor(const calendar::TextFont& font) const {
  for (const Entry& e : metrics_)
    if (e.font == font) return *e.metrics;
  metrics_.push_back({font, std::make_unique<QFontMetricsF>(CalendarFont(font))});
  return *metrics_.back().metrics;
}

QSizeF QtTextMeasure::TextSize(const calendar::TextFont& font, const QString& text) const {
  const QFontMetricsF& metrics = MetricsFor(font);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

}  // namespace brindale::render
