#include "app/mileage/distance_lookup_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "core/calendar/calendar_text.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr QSize kListSize(220, 260);
}  // namespace

DistanceLookupWindow::DistanceLookupWindow(const WindowContext& context, storage::Database* reference, QWidget* parent)
    : SkinnedWindow(context, parent), reference_(reference) {
  SetCaption(calendar::FrameCaption(QStringLiteral("Mileage Lookup")));
  KeepSize();
  from_ = new QListWidget(Body());
  from_->setObjectName(QStringLiteral("lstFromCity"));
  to_ = new QListWidget(Body());
  to_->setObjectName(QStringLiteral("lstToCity"));
  for (QListWidget* list : {from_, to_}) {
    list->setMinimumSize(kListSize);
    connect(list, &QListWidget::currentRowChanged, this, [this] {
      if (!filling_) LookUp();
    });
  }
  trip_ = MakeLabel(*this, {}, QStringLiteral("lblTrip"));
  distance_ = MakeLabel(*this, QStringLiteral("0"), QStringLiteral("lblDistance"));
  QFont big = distance_->font();
  big.setBold(true);
  distance_->setFont(big);

  auto* lists = new QGridLayout;
  lists->addWidget(MakeLabel(*this, QStringLiteral("From:")), 0, 0);
  lists->addWidget(MakeLabel(*this, QStringLiteral("To:")), 0, 1);
  lists->addWidget(from_, 1, 0);
  lists->addWidget(to_, 1, 1);
  auto* result = new QHBoxLayout;
  result->addWidget(trip_, 1);
  result->addWidget(distance_);
  result->addWidget(MakeLabel(*this, QStringLiteral("Miles")));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(MakeButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this, &SkinnedWindow::CloseSoon));
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(lists);
  column->addLayout(result);
  column->addLayout(buttons);
  SizeToBody();
  FillCities();
}

void DistanceLookupWindow::FillCities() {
  if (!reference_) return;
  auto cities = mileage::LookupCities(*reference_);
  if (!cities) {
    TellError(*this, cities.error());
    return;
  }
  filling_ = true;
  for (QListWidget* list : {from_, to_}) {
    list->clear();
    list->addItems(*cities);
  }
  filling_ = false;
  if (cities->isEmpty()) return;
  from_->setCurrentRow(0);
  to_->setCurrentRow(0);
}

void DistanceLookupWindow::LookUp() {
  if (!reference_ || !from_->currentItem() || !to_->currentItem()) return;
  auto lookup = mileage::LookUpDistance(*reference_, from_->currentItem()->text(), to_->currentItem()->text());
  if (!lookup) return TellError(*this, lookup.error());
  distance_->setText(lookup->DistanceText());
  trip_->setText(lookup->TripText());
  result_ = lookup->ResultText();
}

QString DistanceLookupWindow::TripText() const { return trip_->text(); }
QString DistanceLookupWindow::DistanceText() const { return distance_->text(); }

}  // namespace brindale::app
