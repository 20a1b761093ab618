/*
 * Draws the stopper's two icons with QPainter calls and hands each drawing function to DrawnIcon,
 * which makes the QIcon.
 */
#include "app/windbreak/windbreak_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "controls/tray/tray_helpers.h"

namespace brindale::app {
namespace {
// A window with three gusts of wind across it.
void DrawWindbreak(QPainter& p) {
  p.setPen(QPen(QColor(0x1f, 0x3f, 0x7a), 2));
  p.setBrush(QColor(0xe8, 0xf0, 0xfb));
  p.drawRoundedRect(QRectF(3, 5, 26, 22), 3, 3);
  p.fillRect(QRectF(4, 6, 24, 5), QColor(0x2f, 0x5f, 0xb3));
  p.setPen(QPen(QColor(0x2f, 0x8f, 0x4f), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    // The gusts sit 4 apart at y 15, 19 and 23. Each starts 2 further right and ends 1 further
    // left: the first runs from x 7 to 25, the last from 11 to 23.
    const double y = 15 + i * 4.0;
    QPainterPath gust(QPointF(7 + i * 2, y));
    gust.cubicTo(QPointF(13, y - 2.5), QPointF(18, y + 2.5), QPointF(25 - i, y));
    p.drawPath(gust);
  }
}

// A red octagon with a white bar.
void DrawStop(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees puts flat edges at the top, bottom and sides. The vertices lie at
    // 22.5, 67.5, up to 337.5 degrees on a circle of radius 14.5 about (16, 16).
    const double a = qDegreesToRadians(22.5 + 45.0 * i);
    octagon << QPointF(16 + 14.5 * qCos(a), 16 + 14.5 * qSin(a));
  }
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(QColor(0xc6, 0x1c, 0x1c));
  p.drawPolygon(octagon);
  // The bar is 16 by 5 and centred on (16, 16): x 8 to 24, y 13.5 to 18.5.
  p.fillRect(QRectF(8, 13.5, 16, 5), Qt::white);
}
}  // namespace

QIcon WindbreakIcon() { return controls::DrawnIcon(DrawWindbreak); }
QIcon StopIcon() { return controls::DrawnIcon(DrawStop); }

}  // namespace brindale::app
