/*
 * Draws a rectangular border widget over a picture. Surround places the widget a margin outside a
 * rectangle, records its resting colour and shows it. Flash paints the border red until a
 * single-shot timer restores the resting colour. paintEvent draws width_ one-pixel rings inward
 * from the widget's edge.
 */
#include "app/monthview/outline_shape.h"

#include <QPainter>
#include <QTimer>

namespace brindale::app {
namespace {
constexpr int kMargin = 3;
constexpr int kFlashMilliseconds = 400;
const QColor kClicked(255, 0, 0);
}  // namespace

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent) {
  // Clicks and hover pass through to the widget beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  flash_ = new QTimer(this);
  flash_->setObjectName(QStringLiteral("tmrSel"));
  flash_->setSingleShot(true);
  flash_->setInterval(kFlashMilliseconds);
  // The restore keeps the current width. A second Flash within 400 ms restarts the timer, so the
  // red lasts from the last click.
  connect(flash_, &QTimer::timeout, this, [this] { SetBorder(width_, restColour_); });
  hide();
}

void OutlineShape::Surround(const QRect& rect, int width, const QColor& colour) {
  setGeometry(rect.adjusted(-kMargin, -kMargin, kMargin, kMargin));
  restColour_ = colour;
  SetBorder(width, colour);
  show();
  raise();
}

void OutlineShape::Flash() {
  SetBorder(width_, kClicked);
  flash_->start();
}

void OutlineShape::SetBorder(int width, const QColor& colour) {
  // A width of 0 or below still draws one ring.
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
    // Stops when a ring would be empty. For example, a shape 4 pixels high with width 5 draws 2
    // rings, because the third has height 0.
    if (ring.width() <= 0 || ring.height() <= 0) break;
    painter.fillRect(ring.x(), ring.y(), ring.width(), 1, colour_);
    painter.fillRect(ring.x(), ring.bottom(), ring.width(), 1, colour_);
    painter.fillRect(ring.x(), ring.y(), 1, ring.height(), colour_);
    painter.fillRect(ring.right(), ring.y(), 1, ring.height(), colour_);
  }
}

}  // namespace brindale::app
