#pragma once
// The distance lookup without widgets: the cities of the reference
// database and the miles between two of them, whichever way the pair is
// stored; the lookup result the trip editor takes over.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/util/result.h"
#include "core/util/text_rows.h"

namespace brindale::storage {
class Database;
}

namespace brindale::mileage {

// Every city of the distance table, in alphabetical order. (Pairs are
// stored one way only, so the cities named only as City1 are listed too.)
Result<QStringList> LookupCities(storage::Database& reference);

// The cities a typed name stands for: the whole name in any letter case
// ("chicago, il"), else the name without its state ("Portland"), else the
// start of a name ("New York" -> "New York City, NY"). The first of these
// that finds any city decides; blanks around the name do not count.
QStringList MatchCities(const QStringList& cities, const QString& typed);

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

// The lookup window's two lists: the same cities in both, the From and the
// To picked in them, and the lookup of the picked pair.
class CityPair {
 public:
  // `reference` may be null (an install without the reference database):
  // the lists stay empty.
  explicit CityPair(storage::Database* reference) : reference_(reference) {}

  // Reads the cities and picks the first in both lists, looked up.
  Status Fill();
  // The same cities, each list with its own pick.
  TextRows& fromRows() { return from_; }
  TextRows& toRows() { return to_; }

  // A list's selection moved to `row` (off the list: none); a pair with
  // both picked is looked up again.
  Status PickFrom(int row) { return Pick(from_, row); }
  Status PickTo(int row) { return Pick(to_, row); }
  // The last lookup; none before the first.
  const std::optional<DistanceLookup>& last() const { return last_; }

 private:
  Status Pick(TextRows& list, int row);
  Status LookUp();

  storage::Database* reference_;
  TextRows from_;
  TextRows to_;
  std::optional<DistanceLookup> last_;
};

// A lookup result split into From, To and the miles ("" parts when missing).
struct LookupParts {
  QString from;
  QString to;
  QString miles;
};
LookupParts SplitLookupResult(const QString& result);

}  // namespace brindale::mileage
