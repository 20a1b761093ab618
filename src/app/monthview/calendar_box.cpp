#include "app/monthview/calendar_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/accessibility/accessible_calendar.h"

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
  // Tab, or a screen reader moving the focus here: the keys' day is shown
  // (a click shows its own place, a window coming back keeps what it had).
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    emit FocusedByKeyboard();
}

void CalendarBox::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void CalendarBox::SetDays(std::vector<Day> days) {
  days_ = std::move(days);
  keyDay_ = -1;  // a new month: the keys show their day again first
  accessible::AccessibleCalendar::Refresh(this);
}

void CalendarBox::ShowDaysOf(std::span<const calendar::DayCell> cells,
                             const std::vector<calendar::HolidayItem>& holidays, QDate today, QDate selected) {
  std::vector<Day> days;
  for (const calendar::DayCell& cell : cells)
    days.push_back({calendar::ReadDay(cell, holidays), cell.rect, !cell.date.isNull() && cell.date == today,
                    !cell.date.isNull() && cell.date == selected});
  SetDays(std::move(days));
}

void CalendarBox::SetKeyDay(int cell) {
  keyDay_ = cell;
  if (hasFocus() && cell >= 0) accessible::AccessibleCalendar::AnnounceDay(this, cell);
}

void CalendarBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void CalendarBox::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }

void CalendarBox::mouseReleaseEvent(QMouseEvent* event) { emit Released(event->position().toPoint(), event->button()); }

}  // namespace brindale::app
