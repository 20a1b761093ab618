#include "app/skins/colour_swatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "render/colors.h"
#include "render/contrast.h"

namespace brindale::app {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void ColourSwatch::SetColour(int colour) {
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor fill = render::SkinColor(colour_);
  // The frame is whichever of black and white stands out from the fill, so
  // a box never melts into the window whatever colour either has.
  const QColor edge =
      render::ContrastRatio(fill, Qt::black) >= render::ContrastRatio(fill, Qt::white) ? Qt::black : Qt::white;
  p.fillRect(rect(), edge);
  p.fillRect(rect().adjusted(2, 2, -2, -2), fill);
  if (hasFocus()) {
    p.setPen(QPen(edge, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(4, 4, -5, -5));
  }
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    emit Clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace brindale::app
