#pragma once
// The month grid of the quick calendar: a calendar view that picks a day on
// the press of the button, not only on a full click.
#include <QCalendarWidget>
#include <QDate>

namespace brindale::datewheel {

class MonthGrid : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit MonthGrid(QWidget* parent = nullptr);

  // Shows the month of `date` with that day selected.
  void ShowDate(const QDate& date);

  // The part of the grid that takes the clicks on days.
  QWidget* DayArea() const { return dayArea_; }

 signals:
  // A press on a day, after the grid selected it.
  void DayPressed();
  void DayDoubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* dayArea_ = nullptr;
  bool forwarding_ = false;
};

}  // namespace brindale::datewheel
