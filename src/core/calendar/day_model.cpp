/*
 * Builds the day view model for one date: a single box filled from the database in a fixed order
 * (status marks, birthdays, holidays, then special and daily events), after which lines and icons
 * are placed. Unlike month and week cells, lines are drawn at full length, every special item also
 * goes to a list, and overflowing events switch on the full event list. Label regions precede icon
 * regions.
 */
#include "core/calendar/day_model.h"

#include <cmath>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/cell_items.h"
#include "core/calendar/cell_placement.h"
#include "core/calendar/holidays.h"
#include "core/calendar/icon_path.h"
#include "core/calendar/view_years.h"

namespace brindale::calendar {
namespace {

constexpr int kBoxInset = 15;
constexpr int kFirstIconX = 8;  // from the box's left
constexpr int kIconY = 2;       // from the box's top
constexpr int kLabelX = 10;     // from the box's left
constexpr int kFirstLabelY = 40;
const QString kOverloadTooltip = QStringLiteral("Show/Hide List of All Special Events!");

void AddStatusItems(DayCell& cell, const DayCounts& counts) {
  // Status marks go first among the specials, so they take the first icon places and are listed
  // first.
  if (counts.journal.value(cell.date) > 0)
    cell.specials.push_back({QStringLiteral("Journal(s) for this day!"), kJournalIconFile, kJournalItem});
  if (counts.alarms.value(cell.date) > 0)
    cell.specials.push_back({QStringLiteral("Alarms for This Day"), kAlarmIconFile, kAlarmItem});
  if (counts.reminders.value(cell.date) > 0)
    cell.specials.push_back({QStringLiteral("Reminders for This Day"), kReminderIconFile, kReminderItem});
}

void PlaceLabels(DayModel& model, const TextMeasure& measure) {
  DayCell& cell = model.cell;
  const int count = static_cast<int>(cell.events.size());
  for (int i = 1; i <= std::min(count, kDayMaxLabels); ++i) {
    const DayLabel& label = cell.events[i - 1];
    // Captions are measured and drawn whole, not shortened as on month and week cells.
    const QSizeF size = measure.TextSize(model.labelFont, label.caption);
    const QRect rect(cell.rect.x() + kLabelX, cell.nextLabelY, static_cast<int>(std::lround(size.width())),
                     static_cast<int>(std::lround(size.height())));
    cell.drawnLabels.push_back({rect, label.caption, label.foreColor, label.backColor, false});
    model.regions.push_back({rect, QString(), region_kind::kEvent, QString::number(label.eventID), 0});
    cell.nextLabelY += rect.height() + 1;
  }
  // With 30 events only the first 24 are drawn, and the full list is shown over the drawing.
  model.eventListShown = count > kDayMaxLabels;
}

void PlaceIcons(DayModel& model, IconResolver& icons) {
  DayCell& cell = model.cell;
  const int count = static_cast<int>(cell.specials.size());
  for (int i = 1; i <= count; ++i) {
    const DayIcon& item = cell.specials[i - 1];
    const QString file = icons.Resolve(item.iconFile);
    // Every item is listed, even those beyond the drawn icons, with its resolved file.
    model.listedItems.push_back({item.text, file, item.eventID});
    if (i > kDayMaxIcons) continue;
    const QRect rect(cell.rect.x() + cell.nextIconX, cell.rect.y() + kIconY, kIconSize, kIconSize);
    cell.nextIconX += kIconStep;
    // With more than 33 items, the 33rd place holds the plus icon, whose OverloadIcons region is
    // keyed by the day, so 32 items are drawn.
    if (i == kDayMaxIcons && count > kDayMaxIcons) {
      cell.drawnIcons.push_back({rect, icons.InIconsFolder(kPlusIconFile), IconRole::MoreItems});
      model.regions.push_back({rect, kOverloadTooltip, region_kind::kOverloadIcons, ShortDateText(model.day), 0});
    } else {
      cell.drawnIcons.push_back({rect, file, IconRole::SpecialItem});
      model.regions.push_back({rect, item.text, region_kind::kEvent, QString::number(item.eventID), 0});
    }
  }
}

}  // namespace

TextFont DayLabelFont() { return {QStringLiteral("Verdana"), 8, true}; }

Result<DayModel> BuildDayModel(storage::Database& db, const InstallPaths& paths, QDate day,
                               const TextMeasure& measure) {
  if (Status s = CheckViewYears(day); !s) return s.error();
  DayModel model;
  model.day = day;
  model.caption = FrameCaption(ShortDateText(day) + QStringLiteral(" Day View"));
  model.title = LongDayText(day);
  model.labelFont = DayLabelFont();
  DayCell& cell = model.cell;
  // Inset 15 pixels on each side, the box is 684 by 365.
  cell.rect = QRect(kBoxInset, kBoxInset, kDayAreaWidth - 2 * kBoxInset, kDayAreaHeight - 2 * kBoxInset);
  cell.date = day;
  cell.nextIconX = kFirstIconX;
  cell.nextLabelY = kFirstLabelY;

  auto counts = CountDayItems(db, day, day);
  if (!counts) return counts.error();
  cell.journalCount = counts->journal.value(day);
  cell.alarmCount = counts->alarms.value(day);
  cell.reminderCount = counts->reminders.value(day);
  AddStatusItems(cell, *counts);

  // A one-cell span reuses the month and week code; a failing birthday read leaves the day without
  // birthdays instead of failing the build.
  AddBirthdayItems(db, {&cell, 1}, day, day);

  auto holidayRows = ReadHolidayRows(db);
  if (!holidayRows) return holidayRows.error();
  for (const HolidayItem& holiday : SelectHolidays(*holidayRows, day, HolidayMode::OneDay, day))
    cell.specials.push_back({SingleLineText(holiday.description), paths.IconsFolder() + holiday.icon, kHolidayItem});

  // Special events join after the holidays, so they follow them in the icon row.
  if (Status events = AddEventItems(db, {&cell, 1}, day, day); !events) return events.error();

  IconResolver icons(paths);
  PlaceLabels(model, measure);
  PlaceIcons(model, icons);
  return model;
}

}  // namespace brindale::calendar
