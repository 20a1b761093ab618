#include "app/monthview/calendar_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace brindale::app {

CalendarBox::CalendarBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picCal"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click on the calendar takes the keys from the notes box, so Home and
  // Ctrl+arrows move through the months instead of the text.
  setFocusPolicy(Qt::ClickFocus);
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
