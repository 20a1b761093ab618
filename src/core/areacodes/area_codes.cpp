/*
 * Holds the map's fixed area table and country list, formats StateInfo for the state window, and
 * answers look-ups against the reference database. StateOfAreaCode finds a state code and hands it
 * to ReadStateInfo, and ReadMapPlaces turns the places CSV into boxes and anchors for the map. A
 * database failure comes back as the query's error, while a look-up that finds nothing is an empty
 * optional.
 */
#include "core/areacodes/area_codes.h"

#include "core/storage/database.h"
#include "core/util/csv_text.h"

namespace brindale::areacodes {

// Built once on the first call. The indices run 0 to 51 in order, and index 13 repeats the "WY"
// tag with no tool tip.
const std::vector<MapArea>& MapAreas() {
  // clang-format off
  static const std::vector<MapArea> areas = {
      {0, "WA", "Washington"}, {1, "MT", "Montana"}, {2, "ND", "North Dakota"}, {3, "MN", "Minnesota"},
      {4, "SD", "South Dakota"}, {5, "WY", "Wyoming"}, {6, "ID", "Idaho"}, {7, "OR", "Oregon"},
      {8, "CA", "California"}, {9, "NV", "Nevada"}, {10, "UT", "Utah"}, {11, "AZ", "Arizona"},
      {12, "CO", "Colorado"}, {13, "WY", ""}, {14, "WI", "Wisconsin"}, {15, "MI", "Michigan"},
      {16, "NE", "Nebraska"}, {17, "IA", "Iowa"}, {18, "IL", "Illinois"}, {19, "IN", "Indiana"},
      {20, "TX", "Texas"}, {21, "NM", "New Mexico"}, {22, "KS", "Kansas"}, {23, "OK", "Oklahoma"},
      {24, "MO", "Missouri"}, {25, "AR", "Arkansas"}, {26, "LA", "Louisiana"}, {27, "MS", "Mississippi"},
      {28, "KY", "Kentuky"}, {29, "TN", "Tennessee"}, {30, "AL", "Alabama"}, {31, "HI", "Hawaii"},
      {32, "AK", "Alaska"}, {33, "OH", "Ohio"}, {34, "NH", "New Hampshire"}, {35, "VT", "Vermont"},
      {36, "ME", "Maine"}, {37, "NY", "New York"}, {38, "PA", "Pennsylvania"}, {39, "WV", "West Virginia"},
      {40, "VA", "Virginia"}, {41, "NC", "North Carolina"}, {42, "SC", "South Carolina"}, {43, "GA", "Georgia"},
      {44, "FL", "Florida"}, {45, "DC", "Washington D.C."}, {46, "MD", "Maryland"}, {47, "DE", "Delaware"},
      {48, "NJ", "New Jersey"}, {49, "CT", "Connecticut"}, {50, "RI", "Rhode Island"}, {51, "MA", "Massachusetts"},
  };
  // clang-format on
  return areas;
}

// {"205", "251"} gives "205, 251"; no codes give an empty text.
QString StateInfo::AreaCodeText() const { return areaCodes.join(QStringLiteral(", ")); }

QString StateInfo::Caption() const { return stateName + QStringLiteral("'s Information ..."); }

// The joins yield one row per area code, so a state lacking an area code or a time zone yields no
// rows and so nothing. The code is trimmed and matched with letter case ignored.
Result<std::optional<StateInfo>> ReadStateInfo(storage::Database& reference, const QString& stateCode) {
  auto set = reference.Query(QStringLiteral("SELECT s.StateCode, s.StateName, a.AreaCode, z.TimeZone "
                                            "FROM mstState s JOIN mstAreaCode a ON a.StateCode = s.StateCode "
                                            "JOIN mstTimeZone z ON z.TimeZoneID = s.TimeZoneID "
                                            "WHERE s.StateCode = ? COLLATE NOCASE ORDER BY a.AreaCode"),
                             {stateCode.trimmed()});
  if (!set) return set.error();
  if (set->IsEmpty()) return std::optional<StateInfo>();
  // Name, code and time zone repeat on every row and are taken from the first, so the code is the
  // stored one, not the argument. Each row then adds its area code in ORDER BY order.
  set->MoveFirst();
  StateInfo info{set->Field(1).toString(), set->Field(0).toString(), {}, set->Field(3).toString()};
  for (; !set->Eof(); set->MoveNext()) info.areaCodes << set->Field(2).toString();
  return std::optional<StateInfo>(std::move(info));
}

// The area code is matched exactly after trimming, and a state code found is then read in full by
// a second query.
Result<std::optional<StateInfo>> StateOfAreaCode(storage::Database& reference, const QString& areaCode) {
  auto state =
      reference.Scalar(QStringLiteral("SELECT StateCode FROM mstAreaCode WHERE AreaCode = ?"), {areaCode.trimmed()});
  if (!state) return state.error();
  if (state->isNull()) return std::optional<StateInfo>();
  return ReadStateInfo(reference, state->toString());
}

// ?1 is bound once and used twice, so the one value may match either the code or the name.
Result<std::optional<QString>> StateCodeOf(storage::Database& reference, const QString& codeOrName) {
  auto state = reference.Scalar(QStringLiteral("SELECT StateCode FROM mstState WHERE StateCode = ?1 COLLATE NOCASE "
                                               "OR StateName = ?1 COLLATE NOCASE"),
                                {codeOrName.trimmed()});
  if (!state) return state.error();
  if (state->isNull()) return std::optional<QString>();
  return std::optional<QString>(state->toString());
}

// The first row is a header and is skipped, and every other row must hold index, tag and four
// numbers. A bad row stops the read with an error naming its 1-based line, so the third row is
// reported as path:3.
Result<std::vector<MapPlace>> ReadMapPlaces(const QString& path) {
  auto rows = ReadCsvFile(path);
  if (!rows) return rows.error();
  std::vector<MapPlace> places;
  for (size_t i = 1; i < rows->size(); ++i) {
    const QStringList& r = (*rows)[i];
    if (r.size() != 6) return MakeError(1, QStringLiteral("%1:%2: expected 6 fields").arg(path).arg(i + 1));
    constexpr int kWidth = 40, kHeight = 20;  // 600 x 300 twips
    // Text that is not a number reads as 0, here and below.
    const bool globe = r[0].toInt() == kGlobeIndex;
    // The globe's box starts at columns 2 and 3 and is twice as wide and tall as the distance to
    // columns 4 and 5, which thus lie at its center: 100, 50, 130, 70 gives QRect(100, 50, 60,
    // 40). Other areas get a fixed 40 by 20 box at columns 2 and 3.
    const QRect box =
        globe ? QRect(r[2].toInt(), r[3].toInt(), 2 * (r[4].toInt() - r[2].toInt()), 2 * (r[5].toInt() - r[3].toInt()))
              : QRect(r[2].toInt(), r[3].toInt(), kWidth, kHeight);
    places.push_back({r[0].toInt(), r[1], box, QPoint(r[4].toInt(), r[5].toInt())});
  }
  return places;
}

// Built once on the first call; each entry is "name - code".
const QStringList& OtherCountries() {
  static const QStringList countries = {QStringLiteral("Anguilla - 264"),
                                        QStringLiteral("Antigua - 268"),
                                        QStringLiteral("Bahamas - 242"),
                                        QStringLiteral("Barbados - 246"),
                                        QStringLiteral("British Virgin Islands - 284"),
                                        QStringLiteral("Cayman Islands - 345"),
                                        QStringLiteral("Dominica - 767"),
                                        QStringLiteral("Dominican Republic - 809"),
                                        QStringLiteral("Grenada - 473"),
                                        QStringLiteral("Jamaica - 876"),
                                        QStringLiteral("Montserrat - 664"),
                                        QStringLiteral("Puerto Rico - 787"),
                                        QStringLiteral("St. Kitts & Nevis - 869"),
                                        QStringLiteral("St. Lucia - 758"),
                                        QStringLiteral("St. Vincent - 784"),
                                        QStringLiteral("Tobago and Trinidad - 868"),
                                        QStringLiteral("Turks & Caicos Islands - 649"),
                                        QStringLiteral("U.S. Virgin Islands - 340")};
  return countries;
}

}  // namespace brindale::areacodes
