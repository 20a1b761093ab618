#pragma once
// Placing a day's items on a month or week cell: status icons along the
// bottom from the left, holiday icons along the bottom from the right,
// special-event icons along the top, label lines down the middle, each with
// its clickable region. The month and week views differ only in the numbers
// of CellRules.
#include <vector>

#include "core/calendar/day_items.h"
#include "core/calendar/holidays.h"
#include "core/calendar/icon_path.h"
#include "core/calendar/text_measure.h"

namespace brindale::calendar {

struct CellRules {
  int maxIcons = 0;          // special icons per cell, the last may be the plus
  int maxLabels = 0;         // label lines per cell, the last may be "(n more...)"
  int firstIconX = 0;        // first special icon, from Left
  int iconY = 0;             // special icons, from Top
  int statusX = 0;           // status icons and label lines, from Left
  int bottomOffset = 0;      // status and holiday icons, from Top + Height
  int holidayFromRight = 0;  // first holiday icon, from Left + Width
  TextFont labelFont;
  int labelFitMargin = 0;  // labels are shortened to Width minus this
  int lineGap = 1;         // added to the text height between lines
  bool backgroundsWhenOverflowing = true;
};

inline constexpr int kIconStep = 20;        // between special and holiday icons
inline constexpr int kStatusIconStep = 19;  // between status icons

// Status icons and their tooltips, shared by the month and week views.
QString JournalTooltip(int count);
QString AlarmTooltip(int count);
QString ReminderTooltip(int count);

// The text of an overflow line standing for `hidden` labels.
QString OverflowText(int hidden, int maxLabels);

class CellPlacer {
 public:
  CellPlacer(const CellRules& rules, const TextMeasure& measure, IconResolver& icons, std::vector<Clickable>& regions)
      : rules_(rules), measure_(measure), icons_(icons), regions_(regions) {}

  // Clears the cell's items and sets where its first icon and line go.
  void ResetCell(DayCell& cell, int firstLabelY) const;
  void PlaceStatusIcons(DayCell& cell) const;
  void PlaceHolidayIcon(DayCell& cell, const HolidayItem& holiday) const;
  void PlaceLabels(DayCell& cell) const;
  void PlaceSpecialIcons(DayCell& cell) const;

 private:
  void AddIcon(DayCell& cell, QRect rect, const QString& file, IconRole role, const QString& tooltip,
               const QString& kind, const QString& key) const;

  const CellRules& rules_;
  const TextMeasure& measure_;
  IconResolver& icons_;
  std::vector<Clickable>& regions_;
};

}  // namespace brindale::calendar
