#pragma once
// QuickCalendar: a small date picker of a month list, a year list, a
// "Go To Today!" button drawn as a link and a month grid, kept in step with
// each other. A press on a day reports DayClicked; the host then reads
// GetDate.
#include <QDate>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QFrame;

namespace brindale::datewheel {

class MonthGrid;

class QuickCalendar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFirstYear = 1900;
  static constexpr int kLastYear = 2100;

  explicit QuickCalendar(QWidget* parent = nullptr);

  // Shows the date's month and year in the lists and the date in the grid.
  void SetDate(const QDate& date);
  QDate GetDate() const;

  MonthGrid* Grid() const { return grid_; }
  QComboBox* MonthList() const { return monthList_; }
  QComboBox* YearList() const { return yearList_; }
  QAbstractButton* TodayLink() const { return todayLink_; }

 signals:
  void DayClicked();
  void DayDoubleClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFirstOfChosenMonth();
  void GoToToday();
  void Lay();

  QWidget* background_ = nullptr;
  QAbstractButton* todayLink_ = nullptr;
  QComboBox* monthList_ = nullptr;
  QComboBox* yearList_ = nullptr;
  QFrame* separator_ = nullptr;
  MonthGrid* grid_ = nullptr;
};

}  // namespace brindale::datewheel
