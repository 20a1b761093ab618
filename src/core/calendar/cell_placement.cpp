/*
 * Lays out a day's items on a month or week cell and records a clickable region for each drawn
 * item in one regions list shared by the view's cells. CellPlacer holds only references to the
 * rules, measure, icon resolver and that list, so they must outlive it. ResetCell comes first for
 * each cell; the order of the later Place calls sets the region order, and where regions overlap
 * the earlier one wins.
 */
#include "core/calendar/cell_placement.h"

#include <cmath>

#include "core/calendar/calendar_text.h"

namespace brindale::calendar {
namespace {

const QString kDayViewTooltip = QStringLiteral("Go to Day View!");
const QString kMoreSpecialTooltip = QStringLiteral("More special events... Click to go to Day View!");

QRect TextRect(int x, int y, QSizeF size) {
  return {x, y, static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

}  // namespace

QString JournalTooltip(int count) { return QStringLiteral("You have %1 journal(s) for this day!").arg(count); }
QString AlarmTooltip(int count) { return QStringLiteral("You have %1 alarm(s) for this day!").arg(count); }
QString ReminderTooltip(int count) { return QStringLiteral("You have %1 email reminder(s) for this day!").arg(count); }

QString OverflowText(int hidden, int maxLabels) {
  // With one line allowed, that line stands for every event: 3 events give "3 event(s)".
  if (maxLabels == 1) return QStringLiteral("%1 event(s)").arg(hidden);
  return QStringLiteral("(%1 more...)").arg(hidden);
}

void CellPlacer::ResetCell(DayCell& cell, int firstLabelY) const {
  cell.holidayIconCount = 0;
  cell.specials.clear();
  cell.events.clear();
  cell.drawnIcons.clear();
  cell.drawnLabels.clear();
  cell.nextIconX = rules_.firstIconX;
  cell.nextLabelY = firstLabelY;
}

void CellPlacer::AddIcon(DayCell& cell, QRect rect, const QString& file, IconRole role, const QString& tooltip,
                         const QString& kind, const QString& key) const {
  cell.drawnIcons.push_back({rect, file, role});
  regions_.push_back({rect, tooltip, kind, key, 0});
}

void CellPlacer::PlaceStatusIcons(DayCell& cell) const {
  const QString key = ShortDateText(cell.date);
  const int y = cell.BottomEdge() + rules_.bottomOffset;
  int x = cell.rect.x() + rules_.statusX;
  const struct {
    int count;
    QString file;
    IconRole role;
    QString kind;
    QString tooltip;
  } status[] = {
      {cell.journalCount, kJournalIconFile, IconRole::Journal, region_kind::kJournal,
       JournalTooltip(cell.journalCount)},
      {cell.alarmCount, kAlarmIconFile, IconRole::Alarm, region_kind::kAlarm, AlarmTooltip(cell.alarmCount)},
      {cell.reminderCount, kReminderIconFile, IconRole::Reminder, region_kind::kReminder,
       ReminderTooltip(cell.reminderCount)},
  };
  for (const auto& s : status) {
    if (s.count <= 0) continue;
    AddIcon(cell, QRect(x, y, kIconSize, kIconSize), icons_.InIconsFolder(s.file), s.role, s.tooltip, s.kind, key);
    // x advances only for icons actually placed, so with no journal the alarm icon takes the first
    // place at statusX and the reminder the next one, 19 pixels on.
    x += kStatusIconStep;
  }
}

void CellPlacer::PlaceHolidayIcon(DayCell& cell, const HolidayItem& holiday) const {
  // Each holiday already on the cell moves the next one 20 pixels left: the third lands at
  // RightEdge + holidayFromRight - 40.
  const int x = cell.RightEdge() + rules_.holidayFromRight - kIconStep * cell.holidayIconCount;
  const int y = cell.BottomEdge() + rules_.bottomOffset;
  AddIcon(cell, QRect(x, y, kIconSize, kIconSize), icons_.InIconsFolder(holiday.icon), IconRole::Holiday,
          SingleLineText(holiday.description), region_kind::kHoliday, ShortDateText(cell.date));
  ++cell.holidayIconCount;
}

void CellPlacer::PlaceLabels(DayCell& cell) const {
  const int count = static_cast<int>(cell.events.size());
  const int shown = std::min(rules_.maxLabels, count);
  const bool overflowing = count > rules_.maxLabels;
  const int x = cell.rect.x() + rules_.statusX;
  for (int k = 1; k <= shown; ++k) {
    const DayLabel& label = cell.events[k - 1];
    PlacedLabel line;
    Clickable region;
    QSizeF size;
    if (k == rules_.maxLabels && overflowing) {
      line.text = OverflowText(count - rules_.maxLabels + 1, rules_.maxLabels);
      size = measure_.TextSize(rules_.labelFont, line.text);
      line.overflow = true;
      region.kind = region_kind::kDayView;
      region.key = ShortDateText(cell.date);
      region.tooltip = kDayViewTooltip;
    } else {
      // Captions are shortened with an ellipsis to the cell width less labelFitMargin.
      const FittedText fitted = FitTextWithEllipsisSized(measure_, rules_.labelFont, label.caption,
                                                         cell.rect.width() - rules_.labelFitMargin);
      line.text = fitted.text;
      size = fitted.size;
      line.foreColor = label.foreColor;
      // When lines overflow, backgrounds are kept only if the rules allow it; otherwise backColor
      // stays kNoColor.
      if (!overflowing || rules_.backgroundsWhenOverflowing) line.backColor = label.backColor;
      region.kind = region_kind::kEvent;
      region.key = QString::number(label.eventID);
      // A tooltip is set only when the drawn text was shortened, and it carries the full caption.
      if (line.text != label.caption) region.tooltip = label.caption;
    }
    line.rect = TextRect(x, cell.nextLabelY, size);
    region.rect = line.rect;
    cell.drawnLabels.push_back(line);
    regions_.push_back(region);
    cell.nextLabelY += line.rect.height() + rules_.lineGap;
  }
}

void CellPlacer::PlaceSpecialIcons(DayCell& cell) const {
  const int count = static_cast<int>(cell.specials.size());
  const int shown = std::min(rules_.maxIcons, count);
  for (int j = 1; j <= shown; ++j) {
    const QRect rect(cell.rect.x() + cell.nextIconX, cell.rect.y() + rules_.iconY, kIconSize, kIconSize);
    // When the specials exceed maxIcons, the last slot shows the plus icon leading to the day view
    // instead of an item, so maxIcons - 1 items are drawn.
    if (j == rules_.maxIcons && count > rules_.maxIcons) {
      AddIcon(cell, rect, icons_.InIconsFolder(kPlusIconFile), IconRole::MoreItems, kMoreSpecialTooltip,
              region_kind::kDayView, ShortDateText(cell.date));
    } else {
      const DayIcon& item = cell.specials[j - 1];
      // Stored icon files are resolved as stored, while the plus icon is always looked up in the
      // icons folder.
      AddIcon(cell, rect, icons_.Resolve(item.iconFile), IconRole::SpecialItem, item.text, region_kind::kEvent,
              QString::number(item.eventID));
    }
    cell.nextIconX += kIconStep;
  }
}

}  // namespace brindale::calendar
