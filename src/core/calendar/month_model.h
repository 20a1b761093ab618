#pragma once
// The month view's model: 37 day cells with their dates, counts, items and
// placed icons and lines, the clickable regions in hit-test order, and the
// place of the month notes box, for one month and layout class. Built from
// one read per table; nothing here draws.
#include <QDate>
#include <QRect>
#include <array>
#include <vector>

#include "core/calendar/calendar_text.h"
#include "core/calendar/cell_placement.h"
#include "core/calendar/day_items.h"
#include "core/calendar/holidays.h"
#include "core/calendar/text_measure.h"
#include "core/paths/install_paths.h"
#include "core/skins/month_layout.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

inline constexpr int kMonthCells = skins::kMonthCellCount;

// Dates of cells 1 to 37 (index 0 is cell 1): Sunday-first rows from the
// first of the month, null (no day) before the first and after the last.
std::array<QDate, kMonthCells> AssignCellDates(QDate anyDayOfMonth);

// "Small Fonts" 6 in the 800 class, else "Verdana" 8 bold.
TextFont MonthLabelFont(skins::LayoutClass layoutClass);
CellRules MonthCellRules(const skins::MonthLayout& layout);

struct MonthRequest {
  QDate month;  // any day of the month to show
  skins::LayoutClass layoutClass = skins::LayoutClass::k1024;
  QDate today;     // gets the today outline
  QDate selected;  // drawn in the selected-day colour; null for none
};

struct MonthModel {
  QDate monthDate;  // the first of the month
  skins::LayoutClass layoutClass = skins::LayoutClass::k1024;
  QString caption;  // on the frame: "March 2004 Month View -- Brindale™ v 2.5"
  TextFont labelFont;
  std::array<DayCell, kMonthCells> cells;  // cells[0] is cell 1
  // Status icons, holiday icons, labels, special icons, day-number boxes,
  // week rows: earlier regions win where they overlap.
  std::vector<Clickable> regions;
  int todayCell = 0;                  // 1..37, 0 when today is not shown
  int selectedCell = 0;               // 1..37, 0 when the selected day is not shown
  QRect notesBox;                     // rtbMonthNotes, right of cell 37
  std::vector<HolidayItem> holidays;  // as GetHolidays gave them

  const DayCell& Cell(int n) const { return cells[n - 1]; }
  bool IsEmptyCell(int n) const { return Cell(n).date.isNull(); }
};

// Builds the month from the user database; icons are looked for under the
// install's icons folder. Fails for a month outside the years the views
// show and when a read fails (birthdays excepted: a failing birthday read
// leaves the month without birthdays).
Result<MonthModel> BuildMonthModel(storage::Database& db, const InstallPaths& paths, const MonthRequest& request,
                                   const TextMeasure& measure);

}  // namespace brindale::calendar
