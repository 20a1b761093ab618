#pragma once
// The month view's calendar box: the drawn month, reporting where the mouse
// moves and where a button is released. The selection box, the notes box
// and the context menu lie on it as children.
#include <QImage>
#include <QWidget>
#include <span>
#include <vector>

#include "core/calendar/day_reading.h"

namespace brindale::app {

class CalendarBox final : public QWidget {
  Q_OBJECT

 public:
  explicit CalendarBox(QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

  // The days the picture shows, for assistive technology: cell by cell
  // (seven a row), what each says and where it lies.
  struct Day {
    calendar::DayReading reading;
    QRect rect;
    bool today = false;
    bool selected = false;  // the user's selected day
  };
  void SetDays(std::vector<Day> days);
  // The days of a view's cells, with the view's holidays.
  void ShowDaysOf(std::span<const calendar::DayCell> cells, const std::vector<calendar::HolidayItem>& holidays,
                  QDate today, QDate selected = {});
  const std::vector<Day>& Days() const { return days_; }
  // The cell the keys are on (-1: none); a focused calendar tells the desktop.
  void SetKeyDay(int cell);
  int KeyDay() const { return keyDay_; }

 signals:
  void Moved(QPoint at);
  void Released(QPoint at, Qt::MouseButton button);
  // The keys came here (Tab, a screen reader): the window shows which day they are on.
  void FocusedByKeyboard();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  QImage picture_;
  std::vector<Day> days_;
  int keyDay_ = -1;
};

}  // namespace brindale::app
