#pragma once
// The distance lookup without widgets: the cities of the reference
// database and the miles between two of them, whichever way the pair is
// stored; the lookup result the trip editor takes over.
#include <QString>
#include <QStringList>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::mileage {

// Every city of the distance table, in alphabetical order. (Pairs are
// stored one way only, so the cities named only as City1 are listed too.)
Result<QStringList> LookupCities(storage::Database& reference);

struct DistanceLookup {
  QString from;
  QString to;
  double miles = 0;  // 0 when the pair is not in the table
  bool found = false;

  // "From  to  To".
  QString TripText() const;
  // The distance as the window shows it ("0" when none).
  QString DistanceText() const;
  // "From|To|distance", what the trip editor reads back.
  QString ResultText() const;
};

// The distance from `from` to `to`, looked up both ways; the cities keep
// the user's order.
Result<DistanceLookup> LookUpDistance(storage::Database& reference, const QString& from, const QString& to);

// A lookup result split into From, To and the miles ("" parts when missing).
struct LookupParts {
  QString from;
  QString to;
  QString miles;
};
LookupParts SplitLookupResult(const QString& result);

}  // namespace brindale::mileage
