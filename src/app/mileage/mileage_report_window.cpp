/*
 * A settings window holding a RangePart group and an Apply button. Apply checks the chosen range
 * with ledger::RangeRefusal, emits RangeChosen and closes. A refused range keeps the window open
 * with a message.
 */
#include "app/mileage/mileage_report_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "app/ledger/range_part.h"

namespace brindale::app {

MileageReportWindow::MileageReportWindow(const WindowContext& context, QWidget* parent)
    : SkinnedWindow(context, parent) {
  SetCaption(QStringLiteral("Mileage Report Settings"));
  KeepSize();
  range_ = new RangePart(*this);
  const ButtonRow buttons = MakeButtonRow(*this, QStringLiteral("Apply Report"), QStringLiteral("cmdApply"), this,
                                          &MileageReportWindow::ApplyClicked);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(10, 10, 10, 10);
  column->addWidget(range_->Group());
  column->addStretch(1);
  column->addLayout(buttons.row);
  SizeToBody(kReportWidth);
}

void MileageReportWindow::ApplyClicked() {
  const ledger::RangeChoice range = range_->Choice();
  if (const auto refusal = ledger::RangeRefusal(range)) {
    Tell(*this, *refusal);
    return;
  }
  // An all-time choice is sent as nullopt, which the signal treats as every trip.
  emit RangeChosen(range.range == ledger::DateRange::AllTime ? std::nullopt : std::optional(range));
  CloseSoon();
}

}  // namespace brindale::app
