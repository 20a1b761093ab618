/*
 * Reads cities and distances from the reference database and keeps the lookup window's state.
 * LookupCities fills both of CityPair's lists, each changed pick looks up the picked pair through
 * LookUpDistance, and the result kept as last() becomes the text ResultText writes and
 * SplitLookupResult reads back.
 */
#include "core/mileage/distance_lookup.h"

#include <functional>

#include "core/storage/database.h"

namespace brindale::mileage {

Result<QStringList> LookupCities(storage::Database& reference) {
  auto set =
      reference.Query(QStringLiteral("SELECT City1 FROM mstDistance UNION SELECT City2 FROM mstDistance ORDER BY 1"));
  if (!set) return set.error();
  QStringList cities;
  cities.reserve(set->RecordCount());
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) cities << set->Field(0).toString();
  return cities;
}

QStringList MatchCities(const QStringList& cities, const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty()) return {};
  const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
  // Tests run from strictest to loosest. "portland" matches no whole name, but "Portland, ME" and
  // "Portland, OR" match by the part before ", ", so the prefix test is never reached.
  const std::function<bool(const QString&)> tests[] = {
      [&](const QString& city) { return same(city, name); },
      [&](const QString& city) { return same(city.section(QStringLiteral(", "), 0, 0), name); },
      [&](const QString& city) { return city.startsWith(name, Qt::CaseInsensitive); },
  };
  for (const auto& matches : tests) {
    QStringList found;
    for (const QString& city : cities)
      if (matches(city)) found << city;
    if (!found.isEmpty()) return found;
  }
  return {};
}

QString DistanceLookup::TripText() const { return from + QStringLiteral("  to  ") + to; }

// At most 15 significant digits and no trailing zeros: 1234.5 gives "1234.5", 0 gives "0".
QString DistanceLookup::DistanceText() const { return QString::number(miles, 'g', 15); }

QString DistanceLookup::ResultText() const { return from + u'|' + to + u'|' + DistanceText(); }

Result<DistanceLookup> LookUpDistance(storage::Database& reference, const QString& from, const QString& to) {
  DistanceLookup lookup{from, to};
  const QString sql = QStringLiteral("SELECT Distance FROM mstDistance WHERE City1 = ? AND City2 = ?");
  // The table holds each pair one way, so the reversed pair is tried when the first gives a null
  // value. If both do, miles stays 0 and found false.
  for (const auto& pair : {QVariantList{from, to}, QVariantList{to, from}}) {
    auto distance = reference.Scalar(sql, pair);
    if (!distance) return distance.error();
    if (!distance->isNull()) {
      lookup.miles = distance->toDouble();
      lookup.found = true;
      break;
    }
  }
  return lookup;
}

LookupParts SplitLookupResult(const QString& result) {
  const QStringList parts = result.split(u'|');
  return {parts.value(0), parts.value(1), parts.value(2)};
}

Status CityPair::Fill() {
  // Without a database the lists are left as they are and nothing is looked up.
  if (!reference_) return Status::Ok();
  auto cities = LookupCities(*reference_);
  if (!cities) return cities.error();
  for (TextRows* list : {&from_, &to_}) {
    list->SetTexts(*cities);
    list->Pick(0);
  }
  return LookUp();
}

Status CityPair::Pick(TextRows& list, int row) {
  const int before = list.picked();
  list.Pick(row);
  // A pick that stays on the same row does no database work.
  return list.picked() == before ? Status::Ok() : LookUp();
}

Status CityPair::LookUp() {
  // With either list unpicked, or on a failed lookup, last_ keeps its earlier value.
  if (!reference_ || from_.picked() < 0 || to_.picked() < 0) return Status::Ok();
  auto lookup = LookUpDistance(*reference_, from_.PickedText(), to_.PickedText());
  if (!lookup) return lookup.error();
  last_ = *lookup;
  return Status::Ok();
}

}  // namespace brindale::mileage
