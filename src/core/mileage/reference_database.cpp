/*
 * Builds the reference database from CSV files in a source folder. Every file is read and checked
 * (field counts, known state codes, numeric coordinates) before any table is created. The tables
 * are then filled inside one transaction, a distance row is computed for each pair of cities, and
 * the indexes are built last. The finished database is then turned into one rollback-journal file.
 */
#include "core/mileage/reference_database.h"

#include <QSet>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/storage/database.h"
#include "core/util/csv_text.h"

namespace brindale::mileage {
namespace {

constexpr double kEarthRadiusMiles = 3958.7613;  // mean radius, 6371.0088 km

struct City {
  QString name;
  double lat = 0;
  double lon = 0;
};

const QString kSchema = QStringLiteral(
    "CREATE TABLE mstTimeZone (TimeZoneID INTEGER PRIMARY KEY, TimeZone VARCHAR(50));"
    "CREATE TABLE mstState (StateCode VARCHAR(2), StateName VARCHAR(50), TimeZoneID INTEGER);"
    "CREATE TABLE mstAreaCode (StateCode VARCHAR(2), AreaCode VARCHAR(3));"
    "CREATE TABLE mstDistance (City1 VARCHAR(100), City2 VARCHAR(100), Distance DOUBLE);");
// The unique indexes come after the rows, so a duplicate state code, area code or city pair makes
// the build fail when this script runs, not at an insert.
const QString kIndexes = QStringLiteral(
    "CREATE UNIQUE INDEX idxStateCode ON mstState (StateCode);"
    "CREATE INDEX idxAreaCodeState ON mstAreaCode (StateCode);"
    "CREATE UNIQUE INDEX idxAreaCode ON mstAreaCode (AreaCode);"
    "CREATE UNIQUE INDEX idxDistancePair ON mstDistance (City1, City2);"
    "CREATE INDEX idxDistanceCity2 ON mstDistance (City2);");

Error BadLine(const QString& file, size_t line, const QString& why) {
  // line is a 0-based index into the file and is shown 1-based; callers whose rows have lost the
  // header pass index + 1.
  return MakeError(2, QStringLiteral("%1:%2: %3").arg(file).arg(line + 1).arg(why));
}

// The records of one table after its header, each with `fields` fields.
Result<std::vector<QStringList>> ReadTable(const QString& folder, const QString& name, int fields) {
  const QString path = folder + u'/' + name;
  auto rows = ReadCsvFile(path);
  if (!rows) return rows.error();
  if (rows->empty()) return BadLine(path, 0, QStringLiteral("no header"));
  for (size_t i = 1; i < rows->size(); ++i)
    if ((*rows)[i].size() != fields) return BadLine(path, i, QStringLiteral("expected %1 fields").arg(fields));
  rows->erase(rows->begin());
  return rows;
}

Status Insert(storage::Database& db, const QString& sql, const std::vector<QStringList>& rows) {
  for (const QStringList& r : rows)
    if (Status s = db.Execute(sql, QVariantList(r.begin(), r.end())); !s) return s;
  return Status::Ok();
}

Result<std::vector<City>> ReadCities(const QString& folder, const QSet<QString>& states) {
  auto rows = ReadTable(folder, QStringLiteral("cities.csv"), 6);
  if (!rows) return rows.error();
  std::vector<City> cities;
  for (size_t i = 0; i < rows->size(); ++i) {
    const QStringList& r = (*rows)[i];
    bool latOk = false, lonOk = false;
    City city{r[0], r[2].toDouble(&latOk), r[3].toDouble(&lonOk)};
    if (!latOk || !lonOk || !states.contains(r[1]))
      return BadLine(folder + QStringLiteral("/cities.csv"), i + 1, QStringLiteral("bad state or coordinates"));
    cities.push_back(std::move(city));
  }
  return cities;
}

Status WriteDistances(storage::Database& db, const std::vector<City>& cities) {
  const QString sql = QStringLiteral("INSERT INTO mstDistance (City1, City2, Distance) VALUES (?, ?, ?)");
  // Each unordered pair is written once (j > i), so 4 cities give 6 rows, stored in file order;
  // lookups try both orders.
  for (size_t i = 0; i < cities.size(); ++i)
    for (size_t j = i + 1; j < cities.size(); ++j) {
      const City& a = cities[i];
      const City& b = cities[j];
      if (Status s = db.Execute(sql, {a.name, b.name, RoundedMiles(GreatCircleMiles(a.lat, a.lon, b.lat, b.lon))}); !s)
        return s;
    }
  return Status::Ok();
}

Status CheckStates(const QString& folder, const QString& file, const std::vector<QStringList>& rows, int column,
                   const QSet<QString>& states) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (!states.contains(rows[i][column]))
      return BadLine(folder + u'/' + file, i + 1, QStringLiteral("unknown state \"%1\"").arg(rows[i][column]));
  return Status::Ok();
}

Status Fill(storage::Database& db, const QString& folder) {
  // All three files are read before any error is checked, and the first failure in the order time
  // zones, states, area codes is returned.
  auto zones = ReadTable(folder, QStringLiteral("time_zones.csv"), 2);
  auto states = ReadTable(folder, QStringLiteral("states.csv"), 3);
  auto codes = ReadTable(folder, QStringLiteral("area_codes.csv"), 2);
  for (const auto* table : {&zones, &states, &codes})
    if (!*table) return table->error();
  QSet<QString> stateCodes;
  for (const QStringList& s : *states) stateCodes.insert(s[0]);
  // Area codes, and the cities below, are checked against the states file's codes before anything
  // is written, so a bad row stops the build before any table exists.
  if (Status s = CheckStates(folder, QStringLiteral("area_codes.csv"), *codes, 1, stateCodes); !s) return s;
  auto cities = ReadCities(folder, stateCodes);
  if (!cities) return cities.error();
  if (Status s = db.ExecuteScript(kSchema); !s) return s;
  if (Status s = Insert(db, QStringLiteral("INSERT INTO mstTimeZone (TimeZoneID, TimeZone) VALUES (?, ?)"), *zones); !s)
    return s;
  if (Status s = Insert(db, QStringLiteral("INSERT INTO mstState (StateCode, StateName, TimeZoneID) VALUES (?, ?, ?)"),
                        *states);
      !s)
    return s;
  if (Status s = Insert(db, QStringLiteral("INSERT INTO mstAreaCode (AreaCode, StateCode) VALUES (?, ?)"), *codes); !s)
    return s;
  if (Status s = WriteDistances(db, *cities); !s) return s;
  return db.ExecuteScript(kIndexes);
}

}  // namespace

double GreatCircleMiles(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double dLat = (lat2 - lat1) * kRadians;
  const double dLon = (lon2 - lon1) * kRadians;
  const double h = std::pow(std::sin(dLat / 2), 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::pow(std::sin(dLon / 2), 2);
  // Haversine formula. The min keeps asin's argument at most 1 when rounding pushes h just above 1
  // for nearly opposite points. Two points one degree of latitude apart on a meridian give h ≈
  // 7.6e-5, √h ≈ 0.0087266 and about 69.09 miles.
  return 2 * kEarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(h)));
}

// Rounds to one decimal place: 123.456 becomes 1234.56, then 1235, then 123.5.
double RoundedMiles(double miles) { return std::round(miles * 10.0) / 10.0; }

Status BuildReferenceDatabase(const QString& outPath, const QString& sourceFolder) {
  // Whatever database files are at the path are removed first; a failure there stops the build.
  if (Status s = storage::RemoveDatabaseFiles(outPath); !s) return s;
  auto db = storage::Database::Open(outPath, storage::Database::Mode::CreateNew);
  if (!db) return db.error();
  {
    storage::Transaction tx(**db);
    // A failing Fill returns before Commit, leaving the transaction uncommitted.
    if (Status s = Fill(**db, sourceFolder); !s) return s;
    if (Status s = tx.Commit(); !s) return s;
  }
  // One self-contained file in rollback mode: a read-only install folder
  // cannot hold the log files a write-ahead database needs even for reading.
  return (*db)->ExecuteScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE; VACUUM;"));
}

}  // namespace brindale::mileage
