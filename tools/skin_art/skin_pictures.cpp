#include "skin_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace skin_art {
namespace {

QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

QLinearGradient Vertical(double top, double bottom, QColor from, QColor to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

void RoundedPanel(QPainter& p, const QRectF& r, double radius, const QBrush& fill, QColor edge, double edgeWidth) {
  p.setPen(QPen(edge, edgeWidth));
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
}

// A cell: paper with a light top-left edge and the grid line on the
// bottom-right, so neighbouring cells draw one line between them.
QImage DrawCell(QColor top, QColor bottom, QColor grid, bool hatched) {
  const int w = 216, h = 159;
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.fillRect(image.rect(), Vertical(0, h, top, bottom));
  if (hatched) {
    p.setRenderHint(QPainter::Antialiasing);
    QColor line = bottom.darker(106);
    line.setAlpha(110);
    p.setPen(QPen(line, 1.2));
    for (int x = -h; x < w; x += 11) p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  QColor shine(255, 255, 255, 200);
  p.fillRect(0, 0, w, 1, shine);
  p.fillRect(0, 0, 1, h, shine);
  p.fillRect(0, h - 2, w, 2, grid);
  p.fillRect(w - 2, 0, 2, h, grid);
  return image;
}

}  // namespace

QImage DrawBorder(const Palette& pal) {
  const int w = 1584, h = 1026;
  QImage image = Blank(w, h, pal.base);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Body: light from above, with a soft sheen in the upper left.
  p.fillRect(image.rect(), Vertical(0, h, pal.base.lighter(118), pal.base.darker(122)));
  QRadialGradient sheen(w * 0.18, -h * 0.25, w * 0.75);
  sheen.setColorAt(0, QColor(255, 255, 255, 70));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), sheen);
  // Bezel along the outer edge.
  RoundedPanel(p, QRectF(1.5, 1.5, w - 3, h - 3), 14, Qt::NoBrush, pal.Deep(), 3);
  RoundedPanel(p, QRectF(4.5, 4.5, w - 9, h - 9), 12, Qt::NoBrush, QColor(255, 255, 255, 90), 1.5);
  // The well the day cells sit in: a dark groove with a light lip.
  const QRectF well(27.5, 27.5, w - 55, h - 55);
  RoundedPanel(p, well.adjusted(-2, -2, 2, 2), 11, Qt::NoBrush, QColor(255, 255, 255, 110), 1.5);
  RoundedPanel(p, well, 9, Vertical(well.top(), well.bottom(), pal.Deep(), pal.Deep().darker(115)),
               pal.Deep().darker(140), 2);
  return image;
}

QImage DrawActiveDay(const Palette& pal) { return DrawCell(pal.Paper(), pal.PaperShade(), pal.GridLine(), false); }

QImage DrawInactiveDay(const Palette& pal) { return DrawCell(pal.Muted(), pal.MutedShade(), pal.GridLine(), true); }

QImage DrawDateBox(const Palette& pal) {
  const int s = 30;
  // Sits near the top-left corner of a day cell: its corners take the
  // paper's colour so the JPEG needs no transparency. No part of it is
  // lighter than the window colour, which the themes choose to carry the
  // day numbers readably.
  QImage image = Blank(s, s, pal.Paper());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  RoundedPanel(p, QRectF(0.5, 0.5, s - 1, s - 1), 5, Vertical(0, s, pal.base, pal.base.darker(125)), pal.Deep(), 1);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.drawLine(QPointF(4, 1.5), QPointF(s - 4, 1.5));
  return image;
}

QImage DrawQuickCalendar() {
  const int s = 50;
  QImage image = Blank(s, s);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Shadow, page, red header with binder rings, a small grid of days.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(5, 7, 42, 41), 6, 6);
  RoundedPanel(p, QRectF(3.5, 5.5, 42, 40), 6, Vertical(5, 46, QColor("#ffffff"), QColor("#e6ecf3")), QColor("#4a5d73"),
               1);
  QPainterPath header;
  header.addRoundedRect(QRectF(4, 6, 41, 13), 5.5, 5.5);
  header.addRect(QRectF(4, 13, 41, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(6, 19, QColor("#e2574c"), QColor("#b8342a")));
  p.drawPath(header.simplified());
  for (int x : {15, 34}) {
    p.setBrush(QColor("#3b3f46"));
    p.drawRoundedRect(QRectF(x - 2, 1.5, 4, 9), 2, 2);
    p.setBrush(QColor("#c9ced6"));
    p.drawRoundedRect(QRectF(x - 1, 2.5, 2, 7), 1, 1);
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const bool mark = row == 1 && col == 3;
      p.setBrush(mark ? QColor("#d9473c") : QColor("#9aa9ba"));
      p.drawRoundedRect(QRectF(9 + col * 7, 23 + row * 7, 5, 5), 1, 1);
    }
  return image;
}

QImage DrawWeekBox(const Palette& pal) {
  const int w = 190, h = 250;
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(1, 1, w - 2, h - 2);
  RoundedPanel(p, card, 8, Vertical(0, h, pal.Paper(), pal.PaperShade()), pal.GridLine().darker(115), 1.5);
  // Heading band behind the date and the "schedule event" icon. The week's
  // picture is laid over the heading: only a white band keeps it readable.
  QPainterPath band;
  band.addRoundedRect(QRectF(2, 2, w - 4, 30), 7, 7);
  band.addRect(QRectF(2, 16, w - 4, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(Qt::white));
  p.drawPath(band.simplified());
  p.fillRect(QRectF(2, 31, w - 4, 1), pal.GridLine());
  return image;
}

QImage DrawDayViewBox(const Palette& pal) {
  const int w = 714, h = 395;
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  RoundedPanel(p, QRectF(1, 1, w - 2, h - 2), 12, Vertical(0, h, pal.Paper(), pal.PaperShade()),
               pal.GridLine().darker(118), 2);
  RoundedPanel(p, QRectF(12.5, 12.5, w - 25, 26), 6, Mix(Qt::white, pal.base, 0.12), pal.GridLine(), 1);
  return image;
}

}  // namespace skin_art
