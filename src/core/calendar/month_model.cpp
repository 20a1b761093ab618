/*
 * Builds the month view's model: cell rectangles and dates, per-day counts, birthdays, holidays
 * and event items, then label and icon placement and the clickable regions. BuildMonthModel reads
 * the database in several steps and returns the first error; the CellPlacer writes its regions
 * into model.regions alongside the ones AddMonthlyClickables adds.
 */
#include "core/calendar/month_model.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/cell_items.h"
#include "core/calendar/view_years.h"

namespace brindale::calendar {
namespace {

const QString kDayBoxTooltip = QStringLiteral("Go to Day View!");
const QString kWeekRowTooltip = QStringLiteral("Go to Week View!");
constexpr int kDayBoxBorder = 3;
constexpr int kWeekRowBorder = 5;

void PlaceCells(MonthModel& model, const skins::MonthLayout& layout, const CellPlacer& placer) {
  const std::array<QDate, kMonthCells> dates = AssignCellDates(model.monthDate);
  // Labels start below the date number and the date box, plus the layout's offset.
  const int firstLabelOffset = layout.dayNumberFontSize + layout.dateBox.height() + layout.labelOffset;
  for (int n = 1; n <= kMonthCells; ++n) {
    DayCell& cell = model.cells[n - 1];
    cell.rect = layout.CellRect(n);
    cell.date = dates[n - 1];
    placer.ResetCell(cell, cell.rect.y() + firstLabelOffset);
  }
}

void ApplyCounts(MonthModel& model, const DayCounts& counts, const CellPlacer& placer, const MonthRequest& request) {
  for (int n = 1; n <= kMonthCells; ++n) {
    DayCell& cell = model.cells[n - 1];
    // Cells outside the month have a null date and take no counts or icons.
    if (cell.date.isNull()) continue;
    cell.journalCount = counts.journal.value(cell.date);
    cell.alarmCount = counts.alarms.value(cell.date);
    cell.reminderCount = counts.reminders.value(cell.date);
    if (cell.date == request.today) model.todayCell = n;
    // todayCell and selectedCell stay as they were when that date lies outside the month.
    if (request.selected.isValid() && cell.date == request.selected) model.selectedCell = n;
    placer.PlaceStatusIcons(cell);
  }
}

void AddMonthlyClickables(MonthModel& model, const skins::MonthLayout& layout) {
  for (int n = 1; n <= kMonthCells; ++n) {
    if (model.IsEmptyCell(n)) continue;
    const QRect box = layout.DateBoxRect(n);
    model.regions.push_back(
        {box, kDayBoxTooltip, region_kind::kDayView, ShortDateText(model.Cell(n).date), kDayBoxBorder});
  }
  for (int row = 0; row < 6; ++row) {
    int first = 0, last = 0;
    // A row's region spans its first to last dated cell: in May 2026 the first row covers cells 6
    // and 7, two cells wide, and opens the week of 1 May.
    for (int n = row * 7 + 1; n <= std::min(row * 7 + 7, kMonthCells); ++n) {
      if (model.IsEmptyCell(n)) continue;
      if (first == 0) first = n;
      last = n;
    }
    if (first == 0) continue;
    const DayCell& start = model.Cell(first);
    const QString date = ShortDateText(start.date);
    const QRect days(start.rect.topLeft(), QSize(start.rect.width() * (last - first + 1), start.rect.height()));
    model.regions.push_back({days, kWeekRowTooltip, region_kind::kWeekViewPrefix + date, date, kWeekRowBorder});
  }
}

}  // namespace

std::array<QDate, kMonthCells> AssignCellDates(QDate anyDayOfMonth) {
  std::array<QDate, kMonthCells> dates;
  const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
  // Qt numbers Monday 1 to Sunday 7; % 7 + 1 turns Sunday into 1 and Saturday into 7. May 2026
  // starts on a Friday, so w = 6, cell 6 holds 1 May and cell 36 holds 31 May.
  const int w = first.dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
  for (int n = 1; n <= kMonthCells; ++n) {
    const int day = n - w + 1;
    dates[n - 1] = day >= 1 && day <= first.daysInMonth() ? first.addDays(day - 1) : QDate();
  }
  return dates;
}

TextFont MonthLabelFont(skins::LayoutClass layoutClass) {
  if (layoutClass == skins::LayoutClass::k800) return {QStringLiteral("Small Fonts"), 6, false};
  return {QStringLiteral("Verdana"), 8, true};
}

CellRules MonthCellRules(const skins::MonthLayout& layout) {
  CellRules rules;
  rules.maxIcons = layout.maxDayIcons;
  rules.maxLabels = layout.maxDayLabels;
  rules.firstIconX = layout.firstSpecialIcon.x();
  rules.iconY = layout.firstSpecialIcon.y();
  rules.statusX = layout.statusOffsetX;
  rules.bottomOffset = layout.statusOffsetFromBottom;
  rules.holidayFromRight = layout.holidayOffsetFromRight;
  rules.labelFont = MonthLabelFont(layout.layoutClass);
  rules.labelFitMargin = 10;
  rules.lineGap = layout.layoutClass == skins::LayoutClass::k800 ? -1 : 1;
  rules.backgroundsWhenOverflowing = true;
  return rules;
}

Result<MonthModel> BuildMonthModel(storage::Database& db, const InstallPaths& paths, const MonthRequest& request,
                                   const TextMeasure& measure) {
  // A month outside the calendar's years returns the error before anything is read.
  if (Status s = CheckViewYears(request.month); !s) return s.error();
  const skins::MonthLayout& layout = skins::LayoutFor(request.layoutClass);
  const CellRules rules = MonthCellRules(layout);
  MonthModel model;
  model.monthDate = QDate(request.month.year(), request.month.month(), 1);
  model.layoutClass = request.layoutClass;
  model.caption = FrameCaption(MonthYearText(model.monthDate) + QStringLiteral(" Month View"));
  model.labelFont = rules.labelFont;
  IconResolver icons(paths);
  CellPlacer placer(rules, measure, icons, model.regions);

  const QDate first = model.monthDate;
  const QDate last = first.addDays(first.daysInMonth() - 1);
  PlaceCells(model, layout, placer);

  auto counts = CountDayItems(db, first, last);
  if (!counts) return counts.error();
  ApplyCounts(model, *counts, placer, request);

  AddBirthdayItems(db, model.cells, first, last);

  auto holidayRows = ReadHolidayRows(db);
  if (!holidayRows) return holidayRows.error();
  // A holiday whose date has no cell is skipped and gets no icon.
  model.holidays = SelectHolidays(*holidayRows, first, HolidayMode::WholeMonth, request.today);
  for (const HolidayItem& holiday : model.holidays)
    if (DayCell* cell = CellOfDate(model.cells, holiday.date)) placer.PlaceHolidayIcon(*cell, holiday);

  if (Status events = AddEventItems(db, model.cells, first, last); !events) return events.error();

  // Labels and special icons are placed only after every item source has filled the cells, so each
  // cell's layout sees all its items.
  for (DayCell& cell : model.cells) placer.PlaceLabels(cell);
  for (DayCell& cell : model.cells) placer.PlaceSpecialIcons(cell);
  AddMonthlyClickables(model, layout);

  const DayCell& c37 = model.Cell(kMonthCells);
  // The notes box starts at the last cell's right edge, five cells wide and one cell tall.
  model.notesBox = QRect(c37.RightEdge(), c37.rect.y(), 5 * c37.rect.width(), c37.rect.height());
  return model;
}

}  // namespace brindale::calendar
