/*
 * Draws the alarm clock's tray icon with QPainter, and hands the drawing function to DrawnIcon to
 * make the icon. The drawing order matters: bells and feet first, then the filled face over them.
 */
#include "app/tocsin/tocsin_picture.h"

#include <QPainter>

#include "controls/tray/tray_helpers.h"

namespace brindale::app {
namespace {

void DrawAlarmClock(QPainter& p) {
  const QColor rim(0x4d, 0x73, 0x9a);
  p.setPen(QPen(rim.darker(140), 1.5));
  p.setBrush(QColor(0xd9, 0x8c, 0x1f));
  // The bells are drawn before the face, so the face covers their inner halves.
  p.drawEllipse(QRectF(2.5, 2.5, 9, 9));  // the two bells
  p.drawEllipse(QRectF(20.5, 2.5, 9, 9));
  p.setPen(QPen(rim.darker(140), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 28), QPointF(6, 31));  // the feet
  p.drawLine(QPointF(23, 28), QPointF(26, 31));
  p.setPen(QPen(rim, 3));
  p.setBrush(QColor(0xf7, 0xf4, 0xea));
  // The filled face goes on last, over the bells and the feet, in the rim colour at full strength.
  p.drawEllipse(QRectF(5, 6.5, 22, 22));
  p.setPen(QPen(QColor(0x22, 0x22, 0x22), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 17.5), QPointF(16, 11));  // ten to two, the clock's smile
  p.drawLine(QPointF(16, 17.5), QPointF(21, 20));
}

}  // namespace

QIcon TocsinIcon() { return controls::DrawnIcon(DrawAlarmClock); }

}  // namespace brindale::app
