/*
 * A clickable widget that fills itself with a skin colour and draws its picture stretched over its
 * whole rectangle. A left-button release inside it emits Clicked.
 */
#include "app/monthview/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/colors.h"

namespace brindale::app {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::SetPicture(const QImage& picture, int backColor) {
  picture_ = picture;
  backColor_ = backColor;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), render::SkinColor(backColor_));
  if (!picture_.isNull()) painter.drawImage(rect(), picture_);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release after dragging off the button emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace brindale::app
