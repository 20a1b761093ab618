#pragma once
// The area code finder without widgets: the map's 52 state areas, what the
// state window shows for a state code, the other countries of the numbering
// plan, and the reverse look-up of a code for the command line.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::areacodes {

// A clickable area of the map: its index, its state's code (the tag) and
// its tool tip (empty for the second Wyoming area).
struct MapArea {
  int index = 0;
  QString tag;
  QString toolTip;
};
const std::vector<MapArea>& MapAreas();

inline const QString kGlobeToolTip = QStringLiteral("View Other Counties Area Codes");
inline const QString kMapHint = QStringLiteral("Click a State below to see a detailed area code map for the state.");
inline const QString kNoInformation = QStringLiteral("No Information Found ... ");

// What the state window's four boxes show.
struct StateInfo {
  QString stateName;
  QString stateCode;
  QStringList areaCodes;  // in order
  QString timeZone;

  QString AreaCodeText() const;  // "205, 251, 256"
  // The window's own caption: "Alabama's Information ...".
  QString Caption() const;
};

// The state's information, or nothing when the reference database has no
// row for it, no area code or no time zone (letter case of the code aside).
Result<std::optional<StateInfo>> ReadStateInfo(storage::Database& reference, const QString& stateCode);

// The state an area code serves, or nothing.
Result<std::optional<StateInfo>> StateOfAreaCode(storage::Database& reference, const QString& areaCode);

// The state named by its code or its name (letter case aside), or nothing.
Result<std::optional<QString>> StateCodeOf(storage::Database& reference, const QString& codeOrName);

// Where an area lies on the map picture (window pixels), and the point of
// its state it stands for (the same place, or the end of its leader line).
struct MapPlace {
  int index = 0;  // -1 for the globe
  QString tag;
  QRect box;
  QPoint anchor;
};
// The map's places file (data/areacodes/map_areas.csv).
Result<std::vector<MapPlace>> ReadMapPlaces(const QString& path);
inline constexpr int kGlobeIndex = -1;

// "Anguilla - 264", ... in list order.
const QStringList& OtherCountries();

}  // namespace brindale::areacodes
