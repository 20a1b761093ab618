/*
 * Builds the shared day-and-time controls as a QObject owned by the window. The date row holds a
 * label and a Choose button, and the time row holds three lists. A hidden quick calendar sits in
 * the window's body. The date starts at the program clock's today. Choose places the picker under
 * its button, kept inside the body. A picked day that alarms::RefusePickedDay turns down shows a
 * message and leaves the date alone. Time() combines the date with the three lists' current texts.
 */
#include "app/alarms/schedule_when.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "app/base/skinned_window.h"
#include "app/login/dialog_parts.h"
#include "app/session/user_messages.h"
#include "controls/datewheel/quick_calendar.h"
#include "controls/moviebutton/movie_button.h"
#include "core/alarms/shown_time.h"
#include "core/util/clock.h"

namespace brindale::app {
namespace {

constexpr QSize kPickerSize(310, 206);  // the quick calendar's size in the month view

QComboBox* MakeList(QWidget* parent, const QString& objectName, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(objectName);
  list->addItems(items);
  return list;
}

}  // namespace

ScheduleWhen::ScheduleWhen(SkinnedWindow& window, const QString& chooseCaption, const QString& noun)
    : QObject(&window), window_(window), noun_(noun), date_(ProgramClock().Today()) {
  QWidget* body = window.Body();
  dateLabel_ = MakeLabel(window, alarms::ShownDate(date_), QStringLiteral("lblDate"));
  choose_ = window.MakeButton(chooseCaption);
  choose_->setObjectName(QStringLiteral("cmdChoose"));
  choose_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(choose_, &moviebutton::MovieButton::clicked, this, &ScheduleWhen::ChooseClicked);
  dateRow_ = new QHBoxLayout;
  dateRow_->addWidget(dateLabel_);
  dateRow_->addWidget(choose_);
  dateRow_->addStretch(1);

  // The lists are filled from alarms' choice lists, so each starts on its first item.
  hour_ = MakeList(body, QStringLiteral("cmbHour"), alarms::HourChoices());
  minutes_ = MakeList(body, QStringLiteral("cmbMinutes"), alarms::MinuteChoices());
  ampm_ = MakeList(body, QStringLiteral("cmbAMPM"), alarms::AmPmChoices());
  timeRow_ = new QHBoxLayout;
  timeRow_->addWidget(hour_);
  timeRow_->addWidget(MakeLabel(window, QStringLiteral(":")));
  timeRow_->addWidget(minutes_);
  timeRow_->addWidget(ampm_);
  timeRow_->addStretch(1);

  // The picker opens over the window, under its button.
  picker_ = new datewheel::QuickCalendar(body);
  picker_->setObjectName(QStringLiteral("QuickCalendar1"));
  picker_->resize(kPickerSize);
  picker_->SetDate(date_);
  // Hidden until Choose is clicked.
  picker_->hide();
  connect(picker_, &datewheel::QuickCalendar::DayClicked, this, &ScheduleWhen::DayPicked);
}

alarms::ClockTime ScheduleWhen::Time() const {
  return {date_, hour_->currentText(), minutes_->currentText(), ampm_->currentText()};
}

void ScheduleWhen::ChooseClicked() {
  QWidget* body = window_.Body();
  // The button's bottom-left corner, in body coordinates.
  const QPoint at = choose_->mapTo(body, QPoint(0, choose_->height()));
  // The picker is kept inside the body. For example, a 400 px body, a 310 px picker and at.x 200
  // give min(200, 90) = 90. A body narrower than the picker gives max(0, negative) = 0.
  picker_->move(std::max(0, std::min(at.x(), body->width() - picker_->width())),
                std::max(0, std::min(at.y(), body->height() - picker_->height())));
  // Raised above the other body children, since it overlaps them.
  picker_->raise();
  picker_->show();
}

void ScheduleWhen::DayPicked() {
  const QDate picked = picker_->GetDate();
  // On refusal the date, the label and the open picker are left as they were.
  if (const auto refusal = alarms::RefusePickedDay(picked, noun_, ProgramClock())) {
    Tell(window_, *refusal);
    return;
  }
  date_ = picked;
  dateLabel_->setText(alarms::ShownDate(date_));
  picker_->hide();
}

}  // namespace brindale::app
