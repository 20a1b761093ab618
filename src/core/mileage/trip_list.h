#pragma once
// The mileage calculator without widgets: the trips a report shows, sorted
// by date, with the miles of this year and of everything shown; the report
// settings' captions; deleting one trip.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/ledger/ledger_model.h"
#include "core/ledger/ledger_range.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::mileage {

struct TripRow {
  int milesID = 0;
  QDate date;
  QString from;
  QString to;
  QString description;
  double miles = 0;
};

inline const QString kAllTripsCaption = QStringLiteral("Currently Displaying - All Miles Traveled");

// "Currently displaying miles traveled from this year", ... (not for All Time).
QString ReportCaption(const ledger::RangeChoice& range);

// Miles as the list and the totals show them: "0.0".
QString MilesText(double miles);

struct TripListing {
  QString caption;
  std::vector<TripRow> rows;  // by date, then as entered
  ledger::Totals<double> totals;

  QString YtdText() const { return MilesText(totals.ytd); }
  QString TotalText() const { return MilesText(totals.total); }
  void Remove(int milesID, int currentYear);
};

// The trips in a range (all for nothing or All Time); "this year" is `today`'s.
Result<TripListing> ListTrips(storage::Database& db, const std::optional<ledger::RangeChoice>& range, QDate today);

UserMessage DeleteTripQuestion();
Status DeleteTrip(storage::Database& db, int milesID);
UserMessage NothingToPrintMessage();

inline const QString kPrintTitle = QStringLiteral("Brindale Mileage Calculator");

const std::vector<ledger::ListColumn>& TripColumns();
QStringList TripCells(const TripRow& row);
std::vector<ledger::LedgerLine> TripLines(const TripListing& listing);
// Miles sort by their value.
ledger::LedgerModel* MakeTripModel(QObject* parent);

}  // namespace brindale::mileage
