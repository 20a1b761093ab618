#pragma once
// The reference database data/milescodes.mdb: city-to-city distances,
// states with their time zones and telephone area codes. The build makes it
// from the tables kept in data/milescodes/ (see the README for their
// sources); distances are great-circle miles between the cities'
// coordinates, one row per pair.
#include <QString>

#include "core/util/result.h"

namespace brindale::mileage {

// Miles along the earth's surface (a sphere of the mean radius) between two
// points given in degrees.
double GreatCircleMiles(double lat1, double lon1, double lat2, double lon2);

// Stored distances are rounded to a tenth of a mile.
double RoundedMiles(double miles);

// Writes the database at `outPath` (replacing one there) from the CSV
// tables in `sourceFolder`: states.csv, time_zones.csv, area_codes.csv and
// cities.csv. A table that is missing or names an unknown state fails the
// build with the file and line.
Status BuildReferenceDatabase(const QString& outPath, const QString& sourceFolder);

}  // namespace brindale::mileage
