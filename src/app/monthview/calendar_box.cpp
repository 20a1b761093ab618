#include "app/monthview/calendar_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brindale::app {

CalendarBox::CalendarBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picCal"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click or Tab takes the keys from the notes box, so Home and
  // Ctrl+arrows move through the months and the arrows over the days
  // instead of through the text.
  setFocusPolicy(Qt::StrongFocus);
}

void CalendarBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) emit FocusedByKeyboard();
}

void CalendarBox::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void CalendarBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void CalendarBox::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }

void CalendarBox::mouseReleaseEvent(QMouseEvent* event) { emit Released(event->position().toPoint(), event->button()); }

}  // namespace brindale::app
