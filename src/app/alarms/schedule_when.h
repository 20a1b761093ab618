#pragma once
// The day and time part the new-alarm and new-reminder windows share: the
// date label with its button and picker, and the hour, minute and AM/PM
// lists. A picked day that is over is refused and the picker stays open.
#include <QDate>
#include <QObject>

#include "core/alarms/schedule_time.h"

class QComboBox;
class QHBoxLayout;
class QLabel;

namespace brindale::datewheel {
class QuickCalendar;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class SkinnedWindow;

class ScheduleWhen final : public QObject {
  Q_OBJECT

 public:
  // `noun` names what cannot be sent back in time ("alarms", "reminders").
  ScheduleWhen(SkinnedWindow& window, const QString& chooseCaption, const QString& noun);

  // The date label and its button, and the three lists, for the window's layout.
  QHBoxLayout* DateRow() const { return dateRow_; }
  QHBoxLayout* TimeRow() const { return timeRow_; }
  alarms::ClockTime Time() const;

 private:
  void ChooseClicked();
  void DayPicked();

  SkinnedWindow& window_;
  QString noun_;
  QDate date_;
  QLabel* dateLabel_ = nullptr;
  moviebutton::MovieButton* choose_ = nullptr;
  datewheel::QuickCalendar* picker_ = nullptr;
  QComboBox* hour_ = nullptr;
  QComboBox* minutes_ = nullptr;
  QComboBox* ampm_ = nullptr;
  QHBoxLayout* dateRow_ = nullptr;
  QHBoxLayout* timeRow_ = nullptr;
};

}  // namespace brindale::app
