#pragma once
// The day and time part of the windows that take a time (the event editor,
// new alarms and reminders): the date label with its button and pop-up
// picker, the hour, minute and AM/PM lists of the 12-hour clock, and the
// repeat list with its count box. The window lays the rows out; a picked
// day the window refuses is told and the picker stays open.
#include <QDate>
#include <QObject>
#include <functional>
#include <optional>

#include "core/calendar/twelve_hour_clock.h"
#include "core/util/user_message.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace brindale::datewheel {
class DatePopup;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class SkinnedWindow;

class WhenPart final : public QObject {
  Q_OBJECT

 public:
  struct Rules {
    QString chooseCaption;                   // the date button's caption
    std::function<QString(QDate)> dateText;  // the date label of a picked day
    // A picked day's refusal; none to take it.
    std::function<std::optional<UserMessage>(QDate)> refuseDay;
  };

  WhenPart(SkinnedWindow& window, Rules rules);

  // The date label and its button, and the three lists, for the window's layout.
  QHBoxLayout* DateRow() const { return dateRow_; }
  QHBoxLayout* TimeRow() const { return timeRow_; }
  // The repeat list and the count box, made on first use; the count box is
  // enabled only where a count means something.
  QComboBox* RepeatList();
  QLineEdit* CountBox();

  QDate Date() const { return date_; }
  // Shows the day with the label text given.
  void SetDate(QDate date, const QString& label);
  calendar::ClockTime Time() const;
  // Selects the lists' texts; a text a list does not hold leaves it as it is.
  void SetTime(const calendar::ClockTime& time);
  // Selects the repeat and sets the count box.
  void SetRepeat(const QString& repeat, const QString& count);
  // The lists and the date button follow whether the time may change.
  void SetTimeEditable(bool editable);
  datewheel::DatePopup* Picker() const { return picker_; }

 signals:
  void DateChanged(QDate date);

 private:
  void DayPicked();

  SkinnedWindow& window_;
  Rules rules_;
  QDate date_;
  QLabel* dateLabel_ = nullptr;
  moviebutton::MovieButton* choose_ = nullptr;
  datewheel::DatePopup* picker_ = nullptr;
  QComboBox* hour_ = nullptr;
  QComboBox* minutes_ = nullptr;
  QComboBox* ampm_ = nullptr;
  QComboBox* repeat_ = nullptr;
  QLineEdit* count_ = nullptr;
  QHBoxLayout* dateRow_ = nullptr;
  QHBoxLayout* timeRow_ = nullptr;
};

}  // namespace brindale::app
