#pragma once
// A line of text placed by its glyphs rather than by its font's line box.
// Skin fonts are sized for the platform they were made on; their stand-ins
// can have taller line boxes, and centring the box instead of the glyphs
// lets descenders run out of a tight band. Fitting keeps every glyph inside.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QStringList>

namespace brindale::render {

struct FittedLine {
  QFont font;
  qreal baseline = 0;  // from the band's top
};

// The font (made smaller only when its glyphs are taller than the band) and
// the baseline that centre the glyphs of `texts` in a band of that height.
// Texts fitted together share one baseline, so a row of them lines up.
FittedLine FitLineToBand(QFont font, const QStringList& texts, int bandHeight);

// Draws the text in the painter's pen, centred across the band on the
// fitted baseline.
void DrawFittedLine(QPainter& painter, const FittedLine& line, const QString& text, const QRect& band);

}  // namespace brindale::render
