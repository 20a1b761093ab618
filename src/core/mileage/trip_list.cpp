/*
 * Builds the mileage report from tblMiles and turns its rows into list cells and ledger lines.
 * ListTrips runs one query, ordered by date and then MilesID, and filters it by the ledger's range
 * clause except for All Time. It adds every row to the totals as it reads it. Remove later takes a
 * deleted trip out of both the rows and the totals, so the two stay in step without a new query.
 */
#include "core/mileage/trip_list.h"

#include <algorithm>

#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"

namespace brindale::mileage {

QString ReportCaption(const ledger::RangeChoice& range) {
  return QStringLiteral("Currently displaying miles traveled") + ledger::RangeCaption(range);
}

// Always one decimal: 12.34 shows as "12.3" and 40 as "40.0".
QString MilesText(double miles) { return QString::number(miles, 'f', 1); }

// An id that is not listed does nothing. The row's date and miles are handed to the totals before
// erase, which invalidates the iterator.
void TripListing::Remove(int milesID, int currentYear) {
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const TripRow& r) { return r.milesID == milesID; });
  if (row == rows.end()) return;
  totals.Remove(row->date, row->miles, currentYear);
  rows.erase(row);
}

Result<TripListing> ListTrips(storage::Database& db, const std::optional<ledger::RangeChoice>& range, QDate today) {
  // No range and All Time both skip the WHERE clause, and the caption is then kAllTripsCaption.
  const bool all = !range || range->range == ledger::DateRange::AllTime;
  ledger::SqlWhere where;
  if (!all) ledger::AddRange(where, *range, today);
  auto set = db.Query(QStringLiteral("SELECT MilesID, \"Date\", FromLocation, ToLocation, Description, Amount "
                                     "FROM tblMiles%1 ORDER BY \"Date\", MilesID")
                          .arg(where.Clause()),
                      where.params);
  if (!set) return set.error();
  TripListing listing;
  listing.caption = all ? kAllTripsCaption : ReportCaption(*range);
  listing.rows.reserve(set->RecordCount());
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) {
    TripRow row{set->Field(0).toInt(),    set->Field(1).toDateTime().date(), set->Field(2).toString(),
                set->Field(3).toString(), set->Field(4).toString(),          set->Field(5).toDouble()};
    // Totals are counted as rows are read, using today's year for the year-to-date part.
    listing.totals.Add(row.date, row.miles, today.year());
    listing.rows.push_back(std::move(row));
  }
  return listing;
}

UserMessage DeleteTripQuestion() { return ledger::DeleteQuestion(QStringLiteral("Delete Mileage Entry?")); }

Status DeleteTrip(storage::Database& db, int milesID) {
  return db.Execute(QStringLiteral("DELETE FROM tblMiles WHERE MilesID = ?"), {milesID});
}

UserMessage NothingToPrintMessage() {
  return ledger::NothingToPrint(QStringLiteral("No mileage records are currently being displayed."));
}

const std::vector<ledger::ListColumn>& TripColumns() {
  static const std::vector<ledger::ListColumn> columns = {{QStringLiteral("Date"), 80},
                                                          {QStringLiteral("From"), 145},
                                                          {QStringLiteral("To"), 145},
                                                          {QStringLiteral("Description"), 225},
                                                          {QStringLiteral("Miles"), 85}};
  return columns;
}

QStringList TripCells(const TripRow& row) {
  return {calendar::ShortDateText(row.date), row.from, row.to, calendar::SingleLineText(row.description),
          MilesText(row.miles)};
}

}  // namespace brindale::mileage

namespace brindale::mileage {

// Each line carries the trip's id, its five cells and five numbers lined up with the columns: the
// date's Julian day first, the miles last and 0 for the three text columns.
std::vector<ledger::LedgerLine> TripLines(const TripListing& listing) {
  std::vector<ledger::LedgerLine> lines;
  lines.reserve(listing.rows.size());
  for (const TripRow& r : listing.rows)
    lines.push_back({r.milesID, TripCells(r), {double(r.date.toJulianDay()), 0, 0, 0, r.miles}});
  return lines;
}

ledger::LedgerModel* MakeTripModel(QObject* parent) {
  using K = ledger::ColumnKind;
  // The five kinds match TripColumns in order, with Date first and Miles as a Number.
  return new ledger::LedgerModel(TripColumns(), {K::Date, K::Text, K::Text, K::Text, K::Number}, parent);
}

}  // namespace brindale::mileage
