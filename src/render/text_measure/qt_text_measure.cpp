/*
 * Turns calendar fonts into Qt fonts and measures text with them. One metrics object is kept per
 * distinct font in a linear list, and each font has its own hash of measured sizes, emptied
 * whenever it reaches its cap.
 */
#include "render/text_measure/qt_text_measure.h"

#include "render/font_list.h"

namespace brindale::render {
namespace {
// Enough for every label of a few months; past it the sizes start afresh.
constexpr qsizetype kMaxKeptSizes = 8192;
}  // namespace

QFont CalendarFont(const calendar::TextFont& font) {
  QFont f(font.family);
  // Adding 36 before dividing by 72 rounds half up: 11 points gives (1056 + 36) / 72 = 15 pixels,
  // where plain division would truncate 14.67 to 14.
  f.setPixelSize((font.pointSize * 96 + 36) / 72);  // points at 96 DPI, rounded
  f.setBold(font.bold);
  return f;
}

QtTextMeasure::QtTextMeasure() { InstallFontSubstitutes(); }

QtTextMeasure::Entry& QtTextMeasure::EntryFor(const calendar::TextFont& font) const {
  for (Entry& e : fonts_)
    if (e.font == font) return e;
  fonts_.push_back({font, std::make_unique<QFontMetricsF>(CalendarFont(font)), {}});
  return fonts_.back();
}

QSizeF QtTextMeasure::TextSize(const calendar::TextFont& font, const QString& text) const {
  Entry& entry = EntryFor(font);
  if (auto kept = entry.sizes.constFind(text); kept != entry.sizes.constEnd()) return *kept;
  // Clears the whole hash rather than evicting one entry, so it never grows past kMaxKeptSizes.
  if (entry.sizes.size() >= kMaxKeptSizes) entry.sizes.clear();
  const QSizeF size(entry.metrics->horizontalAdvance(text), entry.metrics->height());
  entry.sizes.insert(text, size);
  return size;
}

}  // namespace brindale::render
