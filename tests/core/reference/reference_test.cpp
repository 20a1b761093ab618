/*
 * Tests for the shipped reference database and the lookups over it: area codes by state, distances
 * between cities, and matching typed city names. Expected values come from the CSV source tables
 * the database is built from, read through Source, so the database is compared with its inputs.
 * Distances are worked out again with a different formula. Other tests build a broken source
 * folder or a tiny hand-made database to check the failing and empty cases.
 */
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "core/areacodes/area_codes.h"
#include "core/mileage/distance_lookup.h"
#include "core/mileage/reference_database.h"
#include "core/storage/database.h"
#include "core/util/csv_text.h"
#include "support/reference_database.h"

namespace brindale {
namespace {

std::shared_ptr<storage::Database> Reference() {
  // The shared reference is opened read-only, so no test can change it for the others.
  auto db = storage::Database::Open(test::SharedReferencePath(), storage::Database::Mode::ReadOnly);
  EXPECT_TRUE(db.ok());
  return *db;
}

std::vector<QStringList> Source(const QString& name) {
  auto rows = ReadCsvFile(test::ReferenceSourceFolder() + u'/' + name);
  EXPECT_TRUE(rows.ok());
  // The first row is the header, not data.
  rows->erase(rows->begin());
  return *rows;
}

// The spherical law of cosines: another formula than the generator's.
double CosineLawMiles(double lat1, double lon1, double lat2, double lon2) {
  // Degrees are converted to radians; 3958.8 is the Earth's mean radius in miles.
  constexpr double r = std::numbers::pi / 180.0;
  const double c =
      std::sin(lat1 * r) * std::sin(lat2 * r) + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
  // Clamping keeps rounding from pushing the cosine just past ±1, where acos would give NaN.
  return 3958.8 * std::acos(std::clamp(c, -1.0, 1.0));
}

TEST(ReferenceDatabase, HoldsEveryAreaCodeOnceWithAStateThatHasAName) {
  auto db = Reference();
  const auto codes = Source("area_codes.csv");
  EXPECT_GT(codes.size(), 300u);
  QSet<QString> seen;
  // The source itself must list each code once, or the count comparison below would mean nothing.
  for (const QStringList& c : codes) {
    EXPECT_FALSE(seen.contains(c[0])) << c[0].toStdString();
    seen.insert(c[0]);
  }
  // The inner join drops codes whose state is missing from mstState. A row count equal to the
  // source's therefore shows every code has a named state, and count(*) of 1 per group shows no
  // code is stored twice.
  auto stored =
      db->Query(QStringLiteral("SELECT a.AreaCode, a.StateCode, count(*) FROM mstAreaCode a "
                               "JOIN mstState s ON s.StateCode = a.StateCode GROUP BY a.AreaCode"));
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored->RecordCount(), int(codes.size()));
  for (stored->MoveFirst(); !stored->Eof(); stored->MoveNext()) EXPECT_EQ(stored->Field(2).toInt(), 1);
  // Every state and D.C. has a code and a time zone.
  for (const QStringList& s : Source("states.csv")) {
    const auto info = areacodes::ReadStateInfo(*db, s[0]);
    ASSERT_TRUE(info.ok() && info->has_value()) << s[0].toStdString();
    EXPECT_EQ((*info)->stateName, s[1]);
    EXPECT_FALSE((*info)->timeZone.isEmpty());
  }
}

TEST(ReferenceDatabase, HoldsEachCityPairOnceWithinHalfAPercentOfItsGreatCircle) {
  auto db = Reference();
  std::map<QString, std::pair<double, double>> cities;
  // Column 0 is the city name, and columns 2 and 3 are its latitude and longitude.
  for (const QStringList& c : Source("cities.csv")) cities[c[0]] = {c[2].toDouble(), c[3].toDouble()};
  auto pairs = db->Query(QStringLiteral("SELECT City1, City2, Distance FROM mstDistance"));
  ASSERT_TRUE(pairs.ok());
  const size_t n = cities.size();
  // Each unordered pair is stored once: 10 cities would give 10·9/2 = 45 rows.
  EXPECT_EQ(size_t(pairs->RecordCount()), n * (n - 1) / 2);
  QSet<QString> unordered;
  int checked = 0;
  for (pairs->MoveFirst(); !pairs->Eof(); pairs->MoveNext()) {
    const QString a = pairs->Field(0).toString(), b = pairs->Field(1).toString();
    ASSERT_TRUE(cities.count(a) && cities.count(b) && a != b);
    // A pair stored both ways would find its reversed key already here.
    EXPECT_FALSE(unordered.contains(b + u'|' + a)) << "stored both ways";
    unordered.insert(a + u'|' + b);
    const double exact = CosineLawMiles(cities[a].first, cities[a].second, cities[b].first, cities[b].second);
    const double stored = pairs->Field(2).toDouble();
    // The tolerance is the larger of 0.5% and 0.05 miles. A 712-mile pair may be off by 3.56
    // miles; a 5-mile pair by 0.05.
    if (std::abs(stored - exact) > std::max(0.005 * exact, 0.05))
      ADD_FAILURE() << a.toStdString() << " " << b.toStdString();
    ++checked;
  }
  EXPECT_EQ(size_t(checked), n * (n - 1) / 2);
}

TEST(ReferenceDatabase, ABadSourceTableFailsTheBuildWithItsLine) {
  QTemporaryDir dir;
  for (const char* name : {"states.csv", "time_zones.csv", "cities.csv", "area_codes.csv"})
    QFile::copy(test::ReferenceSourceFolder() + "/" + name, dir.filePath(name));
  QFile codes(dir.filePath("area_codes.csv"));
  ASSERT_TRUE(codes.open(QIODevice::Append));
  // The appended row names a state code absent from states.csv. The build must fail with the file
  // name, a colon and the bad value in quotes.
  codes.write("999,ZZ\n");
  codes.close();
  const Status built = mileage::BuildReferenceDatabase(dir.filePath("out.mdb"), dir.path());
  ASSERT_FALSE(built.ok());
  EXPECT_TRUE(built.error().message.contains("area_codes.csv:")) << built.error().message.toStdString();
  EXPECT_TRUE(built.error().message.contains("\"ZZ\""));
}

TEST(DistanceLookup, APairIsFoundWhicheverWayItIsStoredAndKeepsTheUsersOrder) {
  auto db = Reference();
  const QStringList cities = *mileage::LookupCities(*db);
  EXPECT_EQ(size_t(cities.size()), Source("cities.csv").size());  // the first City1 is listed too
  // The city list comes out sorted.
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
  const QString a = QStringLiteral("Chicago, IL"), b = QStringLiteral("New York City, NY");
  const auto there = mileage::LookUpDistance(*db, a, b);
  const auto back = mileage::LookUpDistance(*db, b, a);
  ASSERT_TRUE(there.ok() && back.ok());
  EXPECT_TRUE(there->found && back->found);
  // Either stored direction finds the same mileage, while the texts keep the order the user asked
  // for.
  EXPECT_EQ(there->miles, back->miles);
  EXPECT_NEAR(there->miles, 712, 5);
  // The trip text puts two spaces on each side of "to".
  EXPECT_EQ(back->TripText(), "New York City, NY  to  Chicago, IL");
  EXPECT_EQ(back->ResultText(), "New York City, NY|Chicago, IL|" + back->DistanceText());
  // SplitLookupResult takes apart the pipe-joined text that ResultText builds.
  const auto parts = mileage::SplitLookupResult(back->ResultText());
  EXPECT_EQ(parts.from, b);
  EXPECT_EQ(parts.to, a);
  // A city paired with itself is not found and shows "0", as does a name holding an apostrophe.
  const auto same = mileage::LookUpDistance(*db, a, a);
  EXPECT_FALSE(same->found);
  EXPECT_EQ(same->DistanceText(), "0");
  EXPECT_EQ(mileage::LookUpDistance(*db, "O'Fallon, MO", a)->DistanceText(), "0");
}

// The lookup window's picks live here: the first city with itself at the
// start, a new lookup for each pick, none while a list has nothing picked.
TEST(DistanceLookup, ATypedNameStandsForTheCitiesItMatches) {
  // Matching trims spaces and ignores case. An exact name stands alone; otherwise every name
  // starting with the text is returned in list order. Blank or unknown text matches nothing.
  const QStringList cities = {"Columbia, MO",      "Columbia, SC", "Kansas City, KS", "Kansas City, MO",
                              "New York City, NY", "Portland, OR", "Portland, ME",    "Port St. Lucie, FL"};
  const std::pair<QString, QStringList> rows[] = {
      {"Portland, ME", {"Portland, ME"}},
      {" portland, me ", {"Portland, ME"}},
      {"New York", {"New York City, NY"}},
      {"new york city", {"New York City, NY"}},
      {"Columbia", {"Columbia, MO", "Columbia, SC"}},
      {"Portland", {"Portland, OR", "Portland, ME"}},  // a whole name before the start of one
      {"Port", {"Portland, OR", "Portland, ME", "Port St. Lucie, FL"}},
      {"Kansas City, K", {"Kansas City, KS"}},
      {"Atlantis", {}},
      {"  ", {}},
  };
  for (const auto& [typed, matches] : rows)
    EXPECT_EQ(mileage::MatchCities(cities, typed), matches) << typed.toStdString();
}

TEST(DistanceLookup, ThePairPickedInTheTwoListsIsLookedUp) {
  auto db = Reference();
  mileage::CityPair pair(db.get());
  // Fill puts the same cities in both lists, picks the first row in each and looks that city up
  // against itself.
  ASSERT_TRUE(pair.Fill().ok());
  const QStringList cities = pair.fromRows().texts();
  ASSERT_FALSE(cities.isEmpty());
  EXPECT_EQ(pair.toRows().texts(), cities);
  EXPECT_EQ(pair.fromRows().picked(), 0);
  EXPECT_EQ(pair.toRows().picked(), 0);
  ASSERT_TRUE(pair.last());
  EXPECT_EQ(pair.last()->from, cities.first());
  EXPECT_EQ(pair.last()->DistanceText(), "0");

  const int chicago = int(cities.indexOf("Chicago, IL"));
  const int newYork = int(cities.indexOf("New York City, NY"));
  ASSERT_TRUE(pair.PickFrom(newYork).ok());
  ASSERT_TRUE(pair.PickTo(chicago).ok());
  EXPECT_EQ(pair.last()->TripText(), "New York City, NY  to  Chicago, IL");
  // Clearing a pick keeps the last lookup rather than running a new one.
  ASSERT_TRUE(pair.PickTo(-1).ok());
  EXPECT_EQ(pair.toRows().picked(), -1);
  EXPECT_EQ(pair.last()->to, "Chicago, IL");  // the last lookup stays

  // Without a database, Fill still succeeds but leaves the lists empty and makes no lookup.
  mileage::CityPair without(nullptr);
  EXPECT_TRUE(without.Fill().ok());
  EXPECT_EQ(without.fromRows().rowCount(), 0);
  EXPECT_FALSE(without.last());
}

TEST(AreaCodes, StatesCodesAndNamesAreFoundAndAStateWithoutRowsIsNot) {
  auto db = Reference();
  // A lowercase code is accepted and comes back in uppercase.
  const auto il = areacodes::ReadStateInfo(*db, "il");
  ASSERT_TRUE(il->has_value());
  EXPECT_EQ((*il)->stateCode, "IL");
  EXPECT_EQ((*il)->Caption(), "Illinois's Information ...");
  EXPECT_TRUE((*il)->areaCodes.contains("312"));
  EXPECT_EQ((*il)->timeZone, "Central");
  EXPECT_EQ((*areacodes::StateOfAreaCode(*db, "212"))->stateCode, "NY");
  EXPECT_FALSE(areacodes::StateOfAreaCode(*db, "800")->has_value());
  // A state name is found regardless of case.
  EXPECT_EQ(**areacodes::StateCodeOf(*db, "new york"), "NY");
  // Unknown codes and text full of quotes both come back as no state rather than an error.
  for (const char* unknown : {"ZZ", "PR", "' OR '1'='1"})
    EXPECT_FALSE(areacodes::ReadStateInfo(*db, unknown)->has_value());

  // A state with no area code row, or no time zone, shows nothing.
  QTemporaryDir dir;
  // Ohio has a time zone but no area code, and Indiana has a code but a time-zone id missing from
  // mstTimeZone, so neither gives any information.
  auto bare = storage::Database::Open(dir.filePath("bare.mdb"), storage::Database::Mode::CreateNew);
  ASSERT_TRUE(bare.ok());
  ASSERT_TRUE(
      (*bare)
          ->ExecuteScript(
              "CREATE TABLE mstTimeZone (TimeZoneID INTEGER, TimeZone TEXT); CREATE TABLE mstState (StateCode TEXT, "
              "StateName TEXT, TimeZoneID INTEGER); CREATE TABLE mstAreaCode (StateCode TEXT, AreaCode TEXT);"
              "INSERT INTO mstTimeZone VALUES (1, 'Eastern'); INSERT INTO mstState VALUES ('OH', 'Ohio', 1), ('IN', 'Indiana', 9);"
              "INSERT INTO mstAreaCode VALUES ('IN', '317');")
          .ok());
  for (const char* state : {"OH", "IN"}) EXPECT_FALSE(areacodes::ReadStateInfo(**bare, state)->has_value()) << state;
}

TEST(AreaCodes, TheMapHas52AreasWithWyomingTwiceAndEighteenOtherCountries) {
  std::map<QString, int> tags;
  // Counting by tag shows how many areas share a tag.
  for (const areacodes::MapArea& a : areacodes::MapAreas()) ++tags[a.tag];
  EXPECT_EQ(areacodes::MapAreas().size(), 52u);
  EXPECT_EQ(tags.size(), 51u);
  EXPECT_EQ(tags["WY"], 2);
  EXPECT_EQ(areacodes::MapAreas()[28].toolTip, "Kentuky");
  EXPECT_TRUE(areacodes::MapAreas()[13].toolTip.isEmpty());
  const QStringList others = areacodes::OtherCountries();
  EXPECT_EQ(others.size(), 18);
  // Putting the list into a set checks that no country is named twice.
  EXPECT_EQ(QSet<QString>(others.begin(), others.end()).size(), 18);
}

}  // namespace
}  // namespace brindale
