#pragma once
// The holidays the views, the journal and the command line ask for: the
// shown holiday rows of a user database (or the template) evaluated for a
// month, a day, the recent past or a whole year.
#include <QDate>
#include <QString>
#include <vector>

#include "core/util/clock.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

struct HolidayItem {
  QDate date;
  QString description;
  QString icon;         // a bare file name in the icons folder
  int eventNumber = 0;  // the row's EventID in the recent mode, else 0
};

// A holiday row of tblEvents.
struct HolidayRecord {
  int eventID = 0;
  QString description;
  QString rule;  // the Time column
  QString icon;
  QString details;
  bool shown = false;
};

// Holiday rows in table order; only those marked to show, unless `all`.
Result<std::vector<HolidayRecord>> ReadHolidayRows(storage::Database& db, bool all = false);

enum class HolidayMode {
  WholeMonth,  // every holiday falling in the month of the date
  OneDay,      // the holidays on the date
  Recent,      // on or before today and at most 90 days back
};
HolidayMode HolidayModeOf(bool wholeMonth, bool recent);

inline constexpr int kRecentHolidayDays = 90;

// The rows' holidays for the mode, in row order. Rules other than fixed
// dates count only in the month of forDate, in every mode, so the recent
// mode reaches into earlier months through fixed dates only.
std::vector<HolidayItem> SelectHolidays(const std::vector<HolidayRecord>& rows, QDate forDate, HolidayMode mode,
                                        QDate today);

// The shown holidays of the user's database for the date and mode.
Result<std::vector<HolidayItem>> GetHolidays(storage::Database& db, QDate forDate, bool wholeMonth, bool recent,
                                             const Clock& clock = ProgramClock());

// Every holiday the rows give in the year, in date order (rows of the
// same day in row order).
std::vector<HolidayItem> HolidaysOfYear(const std::vector<HolidayRecord>& rows, int year);

}  // namespace brindale::calendar
