#include "core/calendar/day_model.h"

#include <cmath>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/cell_items.h"
#include "core/calendar/cell_placement.h"
#include "core/calendar/holidays.h"
#include "core/calendar/icon_path.h"

namespace brindale::calendar {
namespace {

constexpr int kBoxInset = 15;
constexpr int kFirstIconX = 8;   // from the box's left
constexpr int kIconY = 2;        // from the box's top
constexpr int kLabelX = 10;      // from the box's left
constexpr int kFirstLabelY = 40;
const QString kOverloadTooltip = QStringLiteral("Show/Hide List of All Special Events!");

void AddStatusItems(DayCell& cell, const DayCounts& counts) {
  if (counts.journal.value(cell.Date) > 0)
    cell.SpecialItems.push_back({QStringLiteral("Journal(s) for this day!"), kJournalIconFile, kJournalItem});
  if (counts.alarms.value(cell.Date) > 0)
    cell.SpecialItems.push_back({QStringLiteral("Alarms for This Day"), kAlarmIconFile, kAlarmItem});
  if (counts.reminders.value(cell.Date) > 0)
    cell.SpecialItems.push_back({QStringLiteral("Reminders for This Day"), kReminderIconFile, kReminderItem});
}

void PlaceLabels(DayModel& model, const TextMeasure& measure) {
  DayCell& cell = model.cell;
  const int count = static_cast<int>(cell.Labels.size());
  for (int i = 1; i <= std::min(count, kDayMaxLabels); ++i) {
    const DayLabel& label = cell.Labels[i - 1];
    const QSizeF size = measure.TextSize(model.labelFont, label.Caption);
    const QRect rect(cell.Left + kLabelX, cell.NextLabelY, static_cast<int>(std::lround(size.width())),
                     static_cast<int>(std::lround(size.height())));
    cell.labels.push_back({rect, label.Caption, label.ForeColor, label.BackColor, false});
    model.regions.push_back({rect.x(), rect.y(), rect.width(), rect.height(), QString(), region_kind::kEvent,
                             QString::number(label.EventID), 0});
    cell.NextLabelY += rect.height() + 1;
  }
  model.eventListShown = count > kDayMaxLabels;
}

void PlaceIcons(DayModel& model, IconResolver& icons) {
  DayCell& cell = model.cell;
  const int count = static_cast<int>(cell.SpecialItems.size());
  for (int i = 1; i <= count; ++i) {
    const DayIcon& item = cell.SpecialItems[i - 1];
    const QString file = icons.Resolve(item.IconFile);
    model.listedItems.push_back({item.Text, file, item.EventID});
    if (i > kDayMaxIcons) continue;
    const QRect rect(cell.Left + cell.NextIconX, cell.Top + kIconY, kIconSize, kIconSize);
    cell.NextIconX += kIconStep;
    if (i == kDayMaxIcons && count > kDayMaxIcons) {
      cell.icons.push_back({rect, icons.InIconsFolder(kPlusIconFile), IconRole::MoreItems});
      model.regions.push_back({rect.x(), rect.y(), rect.width(), rect.height(), kOverloadTooltip,
                               region_kind::kOverloadIcons, ShortDateText(model.day), 0});
    } else {
      cell.icons.push_back({rect, file, IconRole::SpecialItem});
      model.regions.push_back({rect.x(), rect.y(), rect.width(), rect.height(), item.Text, region_kind::kEvent,
                               QString::number(item.EventID), 0});
    }
  }
}

}  // namespace

TextFont DayLabelFont() { return {QStringLiteral("Verdana"), 8, true}; }

Result<DayModel> BuildDayModel(storage::Database& db, const InstallPaths& paths, QDate day,
                               const TextMeasure& measure) {
  DayModel model;
  model.day = day;
  model.caption = FrameCaption(ShortDateText(day) + QStringLiteral(" Day View"));
  model.title = LongDayText(day);
  model.labelFont = DayLabelFont();
  DayCell& cell = model.cell;
  cell.Left = kBoxInset;
  cell.Top = kBoxInset;
  cell.Width = kDayAreaWidth - 2 * kBoxInset;
  cell.Height = kDayAreaHeight - 2 * kBoxInset;
  cell.Date = day;
  cell.NextIconX = kFirstIconX;
  cell.NextLabelY = kFirstLabelY;

  auto counts = CountDayItems(db, day, day);
  if (!counts) return counts.error();
  cell.JournalCount = counts->journal.value(day);
  cell.AlarmCount = counts->alarms.value(day);
  cell.ReminderCount = counts->reminders.value(day);
  AddStatusItems(cell, *counts);

  AddBirthdayItems(db, {&cell, 1}, day, day);

  auto holidayRows = ReadHolidayRows(db);
  if (!holidayRows) return holidayRows.error();
  for (const HolidayItem& holiday : SelectHolidays(*holidayRows, day, HolidayMode::OneDay, day))
    cell.SpecialItems.push_back({holiday.description, paths.IconsFolder() + holiday.icon, kHolidayItem});

  if (Status events = AddEventItems(db, {&cell, 1}, day, day); !events) return events.error();

  IconResolver icons(paths);
  PlaceLabels(model, measure);
  PlaceIcons(model, icons);
  return model;
}

}  // namespace brindale::calendar
