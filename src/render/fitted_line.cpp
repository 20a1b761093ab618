/*
 * Fits text to a band by its ink rather than its line box. InkOf measures the tight glyph extent
 * of all the texts together. FitLineToBand shrinks the pixel size one step at a time until that
 * extent fits, then returns the baseline that centres it. DrawFittedLine centres each text across
 * the band on that baseline.
 */
#include "render/fitted_line.h"

#include <QFontMetricsF>
#include <cmath>

namespace brindale::render {
namespace {

// The rows the glyphs of the texts cover, from the baseline (up negative).
struct InkRows {
  qreal top = 0;
  qreal bottom = 0;
  qreal height() const { return bottom - top; }
};

InkRows InkOf(const QFont& font, const QStringList& texts) {
  const QFontMetricsF metrics(font);
  InkRows ink;
  for (const QString& text : texts) {
    const QRectF r = metrics.tightBoundingRect(text);
    ink.top = std::min(ink.top, r.top());
    ink.bottom = std::max(ink.bottom, r.bottom());
  }
  if (font.underline()) ink.bottom = std::max(ink.bottom, metrics.underlinePos() + metrics.lineWidth());
  // Smoothing reaches into the next pixel on either side.
  return {std::floor(ink.top) - 1, std::ceil(ink.bottom) + 1};
}

}  // namespace

FittedLine FitLineToBand(QFont font, const QStringList& texts, int bandHeight) {
  InkRows ink = InkOf(font, texts);
  while (ink.height() > bandHeight && font.pixelSize() > 1) {
    font.setPixelSize(font.pixelSize() - 1);
    ink = InkOf(font, texts);
  }
  // E.g. band 50, ink from -30 to 8 (height 38): baseline = round(12 / 2) + 30 = 36, so the ink
  // spans rows 6 to 44.
  return {font, std::round((bandHeight - ink.height()) / 2) - ink.top};
}

void DrawFittedLine(QPainter& painter, const FittedLine& line, const QString& text, const QRect& band) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(line.font);
  const qreal width = QFontMetricsF(line.font).horizontalAdvance(text);
  painter.drawText(QPointF(band.x() + (band.width() - width) / 2, band.y() + line.baseline), text);
  painter.restore();
}

}  // namespace brindale::render
