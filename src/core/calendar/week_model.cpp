/*
 * Builds the week view's model. It finds the Sunday, lays out seven boxes (four on the top row,
 * three below), then fills them in a fixed order: counts and status icons with the new-event spot,
 * birthdays, holidays, events, and finally labels and special icons. One CellPlacer appends to
 * model.regions throughout, so the order of these steps is also the hit-test order of the regions.
 */
#include "core/calendar/week_model.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/cell_items.h"
#include "core/calendar/holidays.h"
#include "core/calendar/view_years.h"

namespace brindale::calendar {
namespace {

// Labels start 50 px below the top of their box.
constexpr int kFirstLabelY = 50;
const QPoint kNewEventSpot{10, 8};
const QString kNewEventTooltip = QStringLiteral("Schedule Event for this Day");

}  // namespace

// dayOfWeek runs from 1 (Monday) to 7 (Sunday), so % 7 leaves Sunday in place and moves Wednesday
// (3) back three days.
QDate WeekStartOf(QDate anyDay) { return anyDay.addDays(-(anyDay.dayOfWeek() % 7)); }

TextFont WeekLabelFont() { return {QStringLiteral("Verdana"), 10, true}; }

CellRules WeekCellRules() {
  CellRules rules;
  rules.maxIcons = 9;
  rules.maxLabels = 10;
  rules.firstIconX = 8;
  rules.iconY = 29;
  rules.statusX = 8;
  rules.bottomOffset = -24;
  rules.holidayFromRight = -25;
  rules.labelFont = WeekLabelFont();
  rules.labelFitMargin = 20;
  rules.lineGap = 1;
  // A day with more lines than room shows none of their backgrounds.
  rules.backgroundsWhenOverflowing = false;
  return rules;
}

QPoint WeekBoxPosition(int n) {
  // Boxes are 190 wide with 5 px gaps (x 0, 195, 390, 585); the second row starts at 253, three
  // below the 250-high first row.
  static const QPoint positions[kWeekDays] = {{0, 0}, {195, 0}, {390, 0}, {585, 0}, {0, 253}, {195, 253}, {390, 253}};
  // n must be 1 to 7; nothing checks it.
  return positions[n - 1];
}

Result<WeekModel> BuildWeekModel(storage::Database& db, const InstallPaths& paths, QDate anyDayOfWeek,
                                 const TextMeasure& measure) {
  if (Status s = CheckViewYears(anyDayOfWeek); !s) return s.error();
  // Built on the first call and shared by every later build.
  static const CellRules rules = WeekCellRules();
  WeekModel model;
  model.weekStart = WeekStartOf(anyDayOfWeek);
  model.caption = FrameCaption(QStringLiteral("Week of: ") + ShortDateText(model.weekStart));
  model.labelFont = rules.labelFont;
  IconResolver icons(paths);
  CellPlacer placer(rules, measure, icons, model.regions);
  const QDate first = model.weekStart;
  const QDate last = first.addDays(kWeekDays - 1);

  // A single read covers all seven days; if it fails, the whole build fails.
  auto counts = CountDayItems(db, first, last);
  if (!counts) return counts.error();
  for (int n = 1; n <= kWeekDays; ++n) {
    DayCell& cell = model.cells[n - 1];
    const QPoint at = WeekBoxPosition(n);
    cell.rect = QRect(at, QSize(kWeekBoxWidth, kWeekBoxHeight));
    cell.date = first.addDays(n - 1);
    // Sets where this box's first label line goes: box top plus 50.
    placer.ResetCell(cell, cell.rect.y() + kFirstLabelY);
    model.headings[n - 1] = ShortDateText(cell.date) + QString(9, u' ') + ShortWeekdayText(cell.date);
    cell.journalCount = counts->journal.value(cell.date);
    cell.alarmCount = counts->alarms.value(cell.date);
    cell.reminderCount = counts->reminders.value(cell.date);
    placer.PlaceStatusIcons(cell);
    // The plus icon sits 10 px right of and 8 px below the box corner, and its region carries the
    // day's date text.
    const QRect spot(cell.rect.topLeft() + kNewEventSpot, QSize(kIconSize, kIconSize));
    cell.drawnIcons.push_back({spot, icons.InIconsFolder(kPlusIconFile), IconRole::NewEvent});
    model.regions.push_back({spot, kNewEventTooltip, region_kind::kNewEvent, ShortDateText(cell.date), 0});
  }

  AddBirthdayItems(db, model.cells, first, last);

  auto holidayRows = ReadHolidayRows(db);
  if (!holidayRows) return holidayRows.error();
  for (DayCell& cell : model.cells)
    for (const HolidayItem& holiday : SelectHolidays(*holidayRows, cell.date, HolidayMode::OneDay, cell.date)) {
      placer.PlaceHolidayIcon(cell, holiday);
      model.holidays.push_back(holiday);
    }

  // A failed event read fails the build, after the holidays have already been placed.
  if (Status events = AddEventItems(db, model.cells, first, last); !events) return events.error();

  // Labels are placed only after every item of every day has been added, and special icons after
  // all labels.
  for (DayCell& cell : model.cells) placer.PlaceLabels(cell);
  for (DayCell& cell : model.cells) placer.PlaceSpecialIcons(cell);
  return model;
}

}  // namespace brindale::calendar
