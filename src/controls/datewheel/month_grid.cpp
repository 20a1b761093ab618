#include "controls/datewheel/month_grid.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

#include "controls/skinfold/mouse_codes.h"

namespace brindale::datewheel {

MonthGrid::MonthGrid(QWidget* parent) : QCalendarWidget(parent) {
  setObjectName("Cal");
  // The picker's own lists choose month and year.
  setNavigationBarVisible(false);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  if (auto* view = findChild<QAbstractItemView*>()) {
    dayArea_ = view->viewport();
    dayArea_->installEventFilter(this);
  }
}

void MonthGrid::SetDateAsDate(const QDate& date) {
  if (!date.isValid()) return;
  setSelectedDate(date);
  setCurrentPage(date.year(), date.month());
}

bool MonthGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched != dayArea_ || forwarding_) return QCalendarWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    // Let the grid select the pressed day first, then report the press.
    forwarding_ = true;
    QCoreApplication::sendEvent(watched, event);
    forwarding_ = false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    emit MouseDown(skinfold::ButtonMask(mouse->button()), skinfold::ShiftMask(mouse->modifiers()),
                    float(mouse->position().x()), float(mouse->position().y()));
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick) emit DblClick();
  return QCalendarWidget::eventFilter(watched, event);
}

}  // namespace brindale::datewheel
