/*
 * Builds the date row, and optionally the 12-hour time row, on a skinned window's body, and keeps
 * the chosen day in date_. The choose button pops the DatePopup under itself. A day clicked there
 * goes through DayPicked, which either tells the rules' refusal or takes the day, relabels it and
 * emits DateChanged. The repeat list and the count box are made on first use and linked, so the
 * count box follows the selected repeat.
 */
#include "app/base/when_part.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/base/dialog_parts.h"
#include "app/base/skinned_window.h"
#include "app/base/user_messages.h"
#include "controls/datewheel/date_popup.h"
#include "controls/moviebutton/movie_button.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {

constexpr int kCountWidth = 50;

QComboBox* MakeList(QWidget* parent, const QString& objectName, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(objectName);
  list->addItems(items);
  return list;
}

// A text the list does not hold makes findText return -1, and the current selection is then left
// untouched rather than cleared.
void SelectText(QComboBox& list, const QString& text) {
  const int at = list.findText(text);
  if (at >= 0) list.setCurrentIndex(at);
}

}  // namespace

WhenPart::WhenPart(SkinnedWindow& window, Rules rules, bool withTime)
    : QObject(&window), window_(window), rules_(std::move(rules)), date_(ProgramClock().Today()) {
  QWidget* body = window.Body();
  dateLabel_ = MakeLabel(window, rules_.dateText(date_), QStringLiteral("lblDate"));
  // The lambda reads picker_ only when clicked, so the picker can be made after the button.
  choose_ = window.MakeButton(rules_.chooseCaption, QStringLiteral("cmdChoose"), this,
                              [this] { picker_->ShowUnder(*choose_); });
  choose_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  dateRow_ = new QHBoxLayout;
  dateRow_->addWidget(dateLabel_);
  dateRow_->addWidget(choose_);
  dateRow_->addStretch(1);

  picker_ = new datewheel::DatePopup(body);
  picker_->SetDate(date_);
  connect(picker_, &datewheel::QuickCalendar::DayClicked, this, &WhenPart::DayPicked);
  // Without the time, hour_, minutes_, ampm_ and timeRow_ all stay null.
  if (!withTime) return;

  hour_ = MakeList(body, QStringLiteral("cmbHour"), calendar::HourTexts());
  minutes_ = MakeList(body, QStringLiteral("cmbMinutes"), calendar::MinuteTexts());
  ampm_ = MakeList(body, QStringLiteral("cmbAMPM"), calendar::AmPmTexts());
  // The time's label names the hour; the lists after it have none of their own.
  minutes_->setAccessibleName(QStringLiteral("Minutes"));
  ampm_->setAccessibleName(QStringLiteral("AM or PM"));
  timeRow_ = new QHBoxLayout;
  timeRow_->addWidget(hour_);
  timeRow_->addWidget(MakeLabel(window, QStringLiteral(":")));
  timeRow_->addWidget(minutes_);
  timeRow_->addWidget(ampm_);
  timeRow_->addStretch(1);
}

QComboBox* WhenPart::RepeatList() {
  if (!repeat_) {
    repeat_ = MakeList(window_.Body(), QStringLiteral("cmbRepeat"), calendar::RepeatTexts());
    // Every change of repeat decides again whether the count box is enabled; CountBox makes the
    // box if it does not exist yet.
    connect(repeat_, &QComboBox::currentTextChanged, this,
            [this](const QString& repeat) { CountBox()->setEnabled(calendar::RepeatCountApplies(repeat)); });
  }
  return repeat_;
}

QLineEdit* WhenPart::CountBox() {
  if (!count_) {
    count_ = new QLineEdit(QStringLiteral("0"), window_.Body());
    count_->setObjectName(QStringLiteral("txtRepeat"));
    count_->setAccessibleName(QStringLiteral("Times"));  // its label follows it
    count_->setFixedWidth(kCountWidth);
    // Reading the repeat list's text here makes that list too when CountBox is called first.
    count_->setEnabled(calendar::RepeatCountApplies(RepeatList()->currentText()));
  }
  return count_;
}

void WhenPart::SetDate(QDate date, const QString& label) {
  date_ = date;
  dateLabel_->setText(label);
  // An invalid date still sets date_ and the label, but the picker keeps showing its previous day.
  if (date.isValid()) picker_->SetDate(date);
}

calendar::ClockTime WhenPart::Time() const {
  return {date_, hour_->currentText(), minutes_->currentText(), ampm_->currentText()};
}

void WhenPart::SetTime(const calendar::ClockTime& time) {
  SelectText(*hour_, time.hour);
  SelectText(*minutes_, time.minute);
  SelectText(*ampm_, time.amPm);
}

void WhenPart::SetRepeat(const QString& repeat, const QString& count) {
  SelectText(*RepeatList(), repeat);
  CountBox()->setText(count);
  CountBox()->setEnabled(calendar::RepeatCountApplies(repeat));
}

void WhenPart::SetTimeEditable(bool editable) {
  // Locking the time also hides the date button, so the day cannot be changed either; the date
  // label stays shown.
  for (QWidget* list : {static_cast<QWidget*>(hour_), static_cast<QWidget*>(minutes_), static_cast<QWidget*>(ampm_)})
    list->setEnabled(editable);
  choose_->setVisible(editable);
}

void WhenPart::DayPicked() {
  const QDate picked = picker_->GetDate();
  // A refused day is told over the window, and nothing else changes: date_, the label and the open
  // picker stay as they were.
  if (rules_.refuseDay) {
    if (const auto refusal = rules_.refuseDay(picked)) {
      Tell(window_, *refusal);
      return;
    }
  }
  date_ = picked;
  dateLabel_->setText(rules_.dateText(date_));
  picker_->hide();
  emit DateChanged(date_);
}

}  // namespace brindale::app
