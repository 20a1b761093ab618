#pragma once
// The week view's model: seven day boxes, Sunday to Saturday, with the same
// kinds of items as the month cells in more room, each box's heading and
// "schedule event" spot, and the week's clickable regions.
#include <QDate>
#include <QPoint>
#include <array>
#include <vector>

#include "core/calendar/cell_placement.h"
#include "core/calendar/day_items.h"
#include "core/calendar/holidays.h"
#include "core/calendar/text_measure.h"
#include "core/paths/install_paths.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

inline constexpr int kWeekDays = 7;
inline constexpr int kWeekBoxWidth = 190;
inline constexpr int kWeekBoxHeight = 250;

// The Sunday on or before the day.
QDate WeekStartOf(QDate anyDay);

// "Verdana" 10 bold.
TextFont WeekLabelFont();
CellRules WeekCellRules();
// Top-left corner of box n (1 = Sunday ... 7 = Saturday) on the drawing.
QPoint WeekBoxPosition(int n);

struct WeekModel {
  QDate weekStart;  // the Sunday
  QString caption;  // "Week of: 3/14/2004 -- Brindale™ v 2.5"
  TextFont labelFont;
  std::array<DayCell, kWeekDays> cells;
  // "3/14/2004         Sun" at box x + 33, y + 7 in "Verdana" 12 px.
  std::array<QString, kWeekDays> headings;
  // Per day status icons and the schedule spot, then holiday icons, labels,
  // special icons.
  std::vector<Clickable> regions;
  std::vector<HolidayItem> holidays;  // of the seven days, in drawing order
};

inline constexpr QPoint kWeekHeadingOffset{33, 7};

// Fails for a day outside the years the views show and when a read fails.
Result<WeekModel> BuildWeekModel(storage::Database& db, const InstallPaths& paths, QDate anyDayOfWeek,
                                 const TextMeasure& measure);

}  // namespace brindale::calendar
