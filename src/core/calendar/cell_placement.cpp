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

QString JournalTooltip(int count) {
  return QStringLiteral("You have %1 journal(s) for this day!").arg(count);
}
QString AlarmTooltip(int count) { return QStringLiteral("You have %1 alarm(s) for this day!").arg(count); }
QString ReminderTooltip(int count) {
  return QStringLiteral("You have %1 email reminder(s) for this day!").arg(count);
}

QString OverflowText(int hidden, int maxLabels) {
  if (maxLabels == 1) return QStringLiteral("%1 event(s)").arg(hidden);
  return QStringLiteral("(%1 more...)").arg(hidden);
}

void CellPlacer::ResetCell(DayCell& cell, int firstLabelY) const {
  cell.HolidayIconCount = 0;
  cell.SpecialItems.clear();
  cell.Labels.clear();
  cell.icons.clear();
  cell.labels.clear();
  cell.NextIconX = rules_.firstIconX;
  cell.NextLabelY = firstLabelY;
}

void CellPlacer::AddIcon(DayCell& cell, QRect rect, const QString& file, IconRole role, const QString& tooltip,
                         const QString& kind, const QString& key) const {
  cell.icons.push_back({rect, file, role});
  regions_.push_back({rect.x(), rect.y(), rect.width(), rect.height(), tooltip, kind, key, 0});
}

void CellPlacer::PlaceStatusIcons(DayCell& cell) const {
  const QString key = ShortDateText(cell.Date);
  const int y = cell.Top + cell.Height + rules_.bottomOffset;
  int x = cell.Left + rules_.statusX;
  const struct {
    int count;
    QString file;
    IconRole role;
    QString kind;
    QString tooltip;
  } status[] = {
      {cell.JournalCount, kJournalIconFile, IconRole::Journal, region_kind::kJournal, JournalTooltip(cell.JournalCount)},
      {cell.AlarmCount, kAlarmIconFile, IconRole::Alarm, region_kind::kAlarm, AlarmTooltip(cell.AlarmCount)},
      {cell.ReminderCount, kReminderIconFile, IconRole::Reminder, region_kind::kReminder,
       ReminderTooltip(cell.ReminderCount)},
  };
  for (const auto& s : status) {
    if (s.count <= 0) continue;
    AddIcon(cell, QRect(x, y, kIconSize, kIconSize), icons_.InIconsFolder(s.file), s.role, s.tooltip, s.kind, key);
    x += kStatusIconStep;
  }
}

void CellPlacer::PlaceHolidayIcon(DayCell& cell, const HolidayItem& holiday) const {
  const int x = cell.Left + cell.Width + rules_.holidayFromRight - kIconStep * cell.HolidayIconCount;
  const int y = cell.Top + cell.Height + rules_.bottomOffset;
  AddIcon(cell, QRect(x, y, kIconSize, kIconSize), icons_.InIconsFolder(holiday.icon), IconRole::Holiday,
          holiday.description, region_kind::kHoliday, ShortDateText(cell.Date));
  ++cell.HolidayIconCount;
}

void CellPlacer::PlaceLabels(DayCell& cell) const {
  const int count = static_cast<int>(cell.Labels.size());
  const int shown = std::min(rules_.maxLabels, count);
  const bool overflowing = count > rules_.maxLabels;
  const int x = cell.Left + rules_.statusX;
  for (int k = 1; k <= shown; ++k) {
    const DayLabel& label = cell.Labels[k - 1];
    PlacedLabel line;
    Clickable region;
    QSizeF size;
    if (k == rules_.maxLabels && overflowing) {
      line.text = OverflowText(count - rules_.maxLabels + 1, rules_.maxLabels);
      size = measure_.TextSize(rules_.labelFont, line.text);
      line.overflow = true;
      region.Kind = region_kind::kDayView;
      region.Key = ShortDateText(cell.Date);
      region.Tooltip = kDayViewTooltip;
    } else {
      const FittedText fitted =
          FitTextWithEllipsisSized(measure_, rules_.labelFont, label.Caption, cell.Width - rules_.labelFitMargin);
      line.text = fitted.text;
      size = fitted.size;
      line.ForeColor = label.ForeColor;
      if (!overflowing || rules_.backgroundsWhenOverflowing) line.BackColor = label.BackColor;
      region.Kind = region_kind::kEvent;
      region.Key = QString::number(label.EventID);
      if (line.text != label.Caption) region.Tooltip = label.Caption;
    }
    line.rect = TextRect(x, cell.NextLabelY, size);
    region.X = line.rect.x();
    region.Y = line.rect.y();
    region.Width = line.rect.width();
    region.Height = line.rect.height();
    cell.labels.push_back(line);
    regions_.push_back(region);
    cell.NextLabelY += line.rect.height() + rules_.lineGap;
  }
}

void CellPlacer::PlaceSpecialIcons(DayCell& cell) const {
  const int count = static_cast<int>(cell.SpecialItems.size());
  const int shown = std::min(rules_.maxIcons, count);
  for (int j = 1; j <= shown; ++j) {
    const QRect rect(cell.Left + cell.NextIconX, cell.Top + rules_.iconY, kIconSize, kIconSize);
    if (j == rules_.maxIcons && count > rules_.maxIcons) {
      AddIcon(cell, rect, icons_.InIconsFolder(kPlusIconFile), IconRole::MoreItems, kMoreSpecialTooltip,
              region_kind::kDayView, ShortDateText(cell.Date));
    } else {
      const DayIcon& item = cell.SpecialItems[j - 1];
      AddIcon(cell, rect, icons_.Resolve(item.IconFile), IconRole::SpecialItem, item.Text, region_kind::kEvent,
              QString::number(item.EventID));
    }
    cell.NextIconX += kIconStep;
  }
}

}  // namespace brindale::calendar
