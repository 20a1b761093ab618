#include "controls/datewheel/month_grid.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

namespace brindale::datewheel {

MonthGrid::MonthGrid(QWidget* parent) : QCalendarWidget(parent) {
  setObjectName("grid");
  // The picker's own lists choose month and year.
  setNavigationBarVisible(false);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  // Weeks run Sunday to Saturday, as on the month view.
  setFirstDayOfWeek(Qt::Sunday);
  if (auto* view = findChild<QAbstractItemView*>()) {
    dayArea_ = view->viewport();
    dayArea_->installEventFilter(this);
  }
}

void MonthGrid::ShowDate(const QDate& date) {
  if (!date.isValid()) return;
  setSelectedDate(date);
  setCurrentPage(date.year(), date.month());
}

bool MonthGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != dayArea_ || forwarding_) return QCalendarWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    // The grid picks a day only when the button comes up; a press here is
    // made a whole click at once, so the day is picked before the press is
    // reported. The real release then finds no click under way.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QMouseEvent release(QEvent::MouseButtonRelease, mouse->position(), mouse->globalPosition(), mouse->button(),
                        Qt::NoButton, mouse->modifiers());
    forwarding_ = true;
    QCoreApplication::sendEvent(watched, event);
    QCoreApplication::sendEvent(watched, &release);
    forwarding_ = false;
    emit DayPressed();
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) emit DayDoubleClicked();
  return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace brindale::datewheel
