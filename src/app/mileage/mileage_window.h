#pragma once
// The mileage calculator: the trips (all, or those of a date range) sorted
// by date, this year's miles and the miles shown; Add New, Edit, Delete,
// Lookup, Print, Reports and Close.
#include <optional>

#include "app/ledger/ledger_window.h"
#include "core/mileage/trip_list.h"

namespace brindale::app {

class MileageWindow final : public LedgerWindow {
  Q_OBJECT

 public:
  MileageWindow(const WindowContext& context, storage::Database& db);
  // Fills the list with the trips of the range (every trip without one).
  void PopulateMiles(const std::optional<ledger::RangeChoice>& range = std::nullopt);

 protected:
  Status DeleteRow(int id) override;
  TotalTexts RemoveFromListing(int id) override;

 private:
  storage::Database& db_;
  mileage::TripListing listing_;
};

}  // namespace brindale::app
