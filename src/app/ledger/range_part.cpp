/*
 * Builds the "Date Range:" group in a window's body. Four radio buttons sit in a button group
 * whose ids are DateRange values, and a custom panel holds the from and to labels plus Start and
 * End buttons; the panel is shown only while Custom is checked. Both buttons share one pop-up
 * calendar, and pickingStart_ records which date the next clicked day replaces. Choice gives the
 * checked range together with the current custom dates, whichever range is checked.
 */
#include "app/ledger/range_part.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/skinned_window.h"
#include "controls/datewheel/date_popup.h"
#include "core/util/clock.h"

namespace brindale::app {

RangePart::RangePart(SkinnedWindow& window)
    : QObject(&window), window_(window), from_(ProgramClock().Today()), to_(from_) {
  group_ = new QGroupBox(QStringLiteral("Date Range:"), window.Body());
  group_->setObjectName(QStringLiteral("fraDateRange"));
  auto* column = new QVBoxLayout(group_);
  options_ = new QButtonGroup(this);
  const struct {
    ledger::DateRange range;
    const char* name;
    const char* text;
  } choices[] = {{ledger::DateRange::AllTime, "optAllTime", "All Time"},
                 {ledger::DateRange::ThisYear, "optThisYear", "This Year"},
                 {ledger::DateRange::LastYear, "optLastYear", "Last Year"},
                 {ledger::DateRange::Custom, "optCustom", "Custom"}};
  for (const auto& choice : choices) {
    auto* option = new QRadioButton(QString::fromLatin1(choice.text), group_);
    option->setObjectName(QString::fromLatin1(choice.name));
    // Each button's id is its DateRange value, so Choice can convert checkedId straight back.
    options_->addButton(option, int(choice.range));
    column->addWidget(option);
  }
  // idToggled fires for the button being unchecked as well as the one being checked; ShowCustom
  // reads the checked state afresh each time.
  connect(options_, &QButtonGroup::idToggled, this, &RangePart::ShowCustom);
  custom_ = new QWidget(group_);
  fromLabel_ = MakeLabel(window, ledger::ReportDateText(from_), QStringLiteral("lblDateFrom"));
  toLabel_ = MakeLabel(window, ledger::ReportDateText(to_), QStringLiteral("lblDateTo"));
  startButton_ =
      window.MakeButton(QStringLiteral("Start Date"), QStringLiteral("cmdStartDate"), this, [this] { Pick(true); });
  endButton_ =
      window.MakeButton(QStringLiteral("End Date"), QStringLiteral("cmdEndDate"), this, [this] { Pick(false); });
  auto* customColumn = new QVBoxLayout(custom_);
  customColumn->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{fromLabel_, MakeLabel(window, QStringLiteral("To ->")), toLabel_})
    row->addWidget(w);
  row->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(startButton_);
  buttons->addWidget(endButton_);
  buttons->addStretch(1);
  customColumn->addLayout(row);
  customColumn->addLayout(buttons);
  column->addWidget(custom_);
  // The window keeps the room the custom dates take, so showing them moves nothing.
  QSizePolicy keep = custom_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  custom_->setSizePolicy(keep);
  // Checking All Time first means Choice starts as AllTime; the explicit hide makes sure the
  // custom panel starts hidden either way.
  options_->button(int(ledger::DateRange::AllTime))->setChecked(true);
  custom_->hide();

  picker_ = new datewheel::DatePopup(window.Body());
  connect(picker_, &datewheel::QuickCalendar::DayClicked, this, [this] {
    (pickingStart_ ? from_ : to_) = picker_->GetDate();
    SetCustomDates(from_, to_);
    picker_->hide();
  });
}

void RangePart::ShowCustom() { custom_->setVisible(Choice().range == ledger::DateRange::Custom); }

void RangePart::Pick(bool start) {
  pickingStart_ = start;
  // The calendar opens on the date being replaced, under that date's button.
  picker_->SetDate(start ? from_ : to_);
  picker_->ShowUnder(start ? *startButton_ : *endButton_);
}

// Nothing checks that `from` comes before `to`.
void RangePart::SetCustomDates(QDate from, QDate to) {
  from_ = from;
  to_ = to;
  fromLabel_->setText(ledger::ReportDateText(from_));
  toLabel_->setText(ledger::ReportDateText(to_));
}

ledger::RangeChoice RangePart::Choice() const {
  const int checked = options_->checkedId();
  // checkedId gives -1 when no button is checked, and that case is reported as AllTime.
  return {checked < 0 ? ledger::DateRange::AllTime : ledger::DateRange(checked), from_, to_};
}

}  // namespace brindale::app
