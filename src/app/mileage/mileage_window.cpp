/*
 * Lists mileage trips in the shared ledger window. PopulateMiles reads the trips and shows their
 * lines with the year-to-date and total texts. Deleting a row takes two steps: DeleteRow removes
 * the trip from the database, then RemoveFromListing drops it from the kept listing and returns
 * the new totals, so the trips are not read again.
 */
#include "app/mileage/mileage_window.h"

#include "app/base/user_messages.h"
#include "core/ledger/ledger_range.h"
#include "core/util/clock.h"

namespace brindale::app {

MileageWindow::MileageWindow(const WindowContext& context, storage::Database& db)
    : LedgerWindow(context, mileage::MakeTripModel(nullptr),
                   {ledger::LedgerCaption(QStringLiteral("Mileage Calculator")), QStringLiteral("lstMiles"),
                    QStringLiteral("YTD Miles Traveled: "), QStringLiteral("Total Miles Traveled: "),
                    mileage::kPrintTitle, mileage::NothingToPrintMessage(), mileage::DeleteTripQuestion(), true}),
      db_(db) {}

void MileageWindow::PopulateMiles(const std::optional<ledger::RangeChoice>& range) {
  auto listing = mileage::ListTrips(db_, range, ProgramClock().Today());
  // On a failed read the error is shown, and the previous listing and its lines stay as they were.
  if (!listing) {
    TellError(*this, listing.error());
    return;
  }
  listing_ = std::move(*listing);
  ShowLines(listing_.caption, mileage::TripLines(listing_), listing_.YtdText(), listing_.TotalText());
}

Status MileageWindow::DeleteRow(int id) { return mileage::DeleteTrip(db_, id); }

LedgerWindow::TotalTexts MileageWindow::RemoveFromListing(int id) {
  // The current year is passed so the year-to-date figure is reduced only when the removed trip
  // falls in it.
  listing_.Remove(id, ProgramClock().Today().year());
  return {listing_.YtdText(), listing_.TotalText()};
}

}  // namespace brindale::app
