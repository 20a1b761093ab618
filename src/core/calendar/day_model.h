#pragma once
// The day view's model: one large box holding a row of icons for every
// special item of the day (journal, alarm and reminder status first, then
// birthdays, holidays and special events), the day's event lines, the two
// full lists shown when there are more items than room, and the regions.
#include <QDate>
#include <vector>

#include "core/calendar/day_items.h"
#include "core/calendar/text_measure.h"
#include "core/paths/install_paths.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

inline constexpr int kDayMaxIcons = 33;   // the 33rd place may be the plus icon
inline constexpr int kDayMaxLabels = 24;  // lines drawn; the rest only listed
inline constexpr int kDayAreaWidth = 714;
inline constexpr int kDayAreaHeight = 395;

// "Verdana" 8 bold.
TextFont DayLabelFont();

struct DayModel {
  QDate day;
  QString caption;  // "3/15/2004 Day View -- Brindale™ v 2.5"
  QString title;    // "Monday March 15, 2004"
  TextFont labelFont;
  // The box: items in order, icons and lines as drawn.
  DayCell cell;
  // Every special item with the icon file to show in the list (the list of
  // all special items holds them all; the drawing only the first ones).
  std::vector<DayIcon> listedItems;
  // The list of all daily events is laid over the drawing when some lines
  // had no room.
  bool eventListShown = false;
  // Label regions, then icon regions.
  std::vector<Clickable> regions;
};

// Fails for a day outside the years the views show and when a read fails.
Result<DayModel> BuildDayModel(storage::Database& db, const InstallPaths& paths, QDate day, const TextMeasure& measure);

}  // namespace brindale::calendar
