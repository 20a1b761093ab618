#pragma once
// The month grid of the quick calendar: a calendar view that picks a day on
// the press of the button, not only on a full click, and carries a tag the
// picker uses to tell its own list changes from the user's.
#include <QCalendarWidget>
#include <QDate>
#include <QString>

namespace brindale::datewheel {

class MonthGrid : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit MonthGrid(QWidget* parent = nullptr);

  // Shows the month of `date` with that day selected.
  void SetDateAsDate(const QDate& date);
  QDate GetDateAsDate() const { return selectedDate(); }
  // Raises Click as a click of the user would.
  void DoClick() { emit Click(); }

  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // The part of the grid that takes the clicks on days.
  QWidget* DayArea() const { return dayArea_; }

 signals:
  void Click();
  void DblClick();
  void MouseDown(short Button, short Shift, float x, float y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* dayArea_ = nullptr;
  QString tag_;
  bool forwarding_ = false;
};

}  // namespace brindale::datewheel
