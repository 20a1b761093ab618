#include "app/monthview/outline_shape.h"

#include <QPainter>

namespace brindale::app {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void OutlineShape::SetBorder(int width, const QColor& colour) {
  width_ = std::max(1, width);
  colour_ = colour;
  update();
}

void OutlineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The border lies inside the shape's rectangle, as wide as asked.
  const QRect outer = rect();
  for (int i = 0; i < width_; ++i) {
    const QRect ring = outer.adjusted(i, i, -i, -i);
    if (ring.width() <= 0 || ring.height() <= 0) break;
    painter.fillRect(ring.x(), ring.y(), ring.width(), 1, colour_);
    painter.fillRect(ring.x(), ring.bottom(), ring.width(), 1, colour_);
    painter.fillRect(ring.x(), ring.y(), 1, ring.height(), colour_);
    painter.fillRect(ring.right(), ring.y(), 1, ring.height(), colour_);
  }
}

}  // namespace brindale::app
