/*
 * Shows two city lists backed by the row models of mileage::CityPair, together with the trip and
 * distance of the pair's last lookup. Each current-row change in either list calls PickFrom or
 * PickTo, and the resulting Status goes to ShowLookup. ShowLookup either reports the error or
 * copies the lookup's texts into the labels. The cities are filled once, at the end of
 * construction, after every label exists.
 */
#include "app/mileage/distance_lookup_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/text_rows_view.h"
#include "app/base/user_messages.h"
#include "core/ledger/ledger_range.h"

namespace brindale::app {
namespace {
constexpr int kMargin = 10;
constexpr QSize kListSize(220, 260);
}  // namespace

DistanceLookupWindow::DistanceLookupWindow(const WindowContext& context, storage::Database* reference, QWidget* parent)
    : SkinnedWindow(context, parent), pair_(reference) {
  SetCaption(ledger::LedgerCaption(QStringLiteral("Mileage Lookup")));
  KeepSize();
  from_ = new QListView(Body());
  from_->setObjectName(QStringLiteral("lstFromCity"));
  to_ = new QListView(Body());
  to_->setObjectName(QStringLiteral("lstToCity"));
  for (QListView* list : {from_, to_}) list->setMinimumSize(kListSize);
  // The models must be set before connecting, because a list view only has a selection model once
  // it has a model.
  from_->setModel(&pair_.fromRows());
  to_->setModel(&pair_.toRows());
  connect(from_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowLookup(pair_.PickFrom(current.row())); });
  connect(to_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowLookup(pair_.PickTo(current.row())); });
  trip_ = MakeLabel(*this, {}, QStringLiteral("lblTrip"));
  // The distance reads 0 until the first lookup.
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
  // Filling comes last so that ShowLookup finds the labels already made.
  FillCities();
}

void DistanceLookupWindow::FillCities() {
  const Status filled = pair_.Fill();
  ShowPick(*from_, pair_.fromRows());
  ShowPick(*to_, pair_.toRows());
  ShowLookup(filled);
}

void DistanceLookupWindow::ShowLookup(const Status& looked) {
  // On an error the user is told, and the labels keep their previous trip.
  if (!looked) return TellError(*this, looked.error());
  const auto& lookup = pair_.last();
  // Before any lookup the labels keep their starting text.
  if (!lookup) return;
  distance_->setText(lookup->DistanceText());
  trip_->setText(lookup->TripText());
}

// An empty string tells the caller that nothing was looked up.
QString DistanceLookupWindow::LookupResult() const { return pair_.last() ? pair_.last()->ResultText() : QString(); }

QString DistanceLookupWindow::TripText() const { return trip_->text(); }
QString DistanceLookupWindow::DistanceText() const { return distance_->text(); }

}  // namespace brindale::app
