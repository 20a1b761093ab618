#pragma once
// What a screen reader says for a day of the calendar views: the full date
// as the day's name, then each thing the day shows, in the order the views
// draw them (holidays and birthdays first, then the timed items, then the
// journal, alarm and reminder marks).
#include <QDate>
#include <QStringList>
#include <vector>

#include "core/calendar/day_items.h"
#include "core/calendar/holidays.h"

namespace brindale::calendar {

struct DayReading {
  QString name;       // "Friday 13 March 2026"; empty for a cell without a day
  QStringList items;  // "holiday: Christmas", "9:00 AM Staff meeting", "journal entries: 2", ...
};

// The date in words, independent of the desktop's language.
QString SpokenDate(QDate date);

DayReading ReadDay(const DayCell& cell, const std::vector<HolidayItem>& holidays);

}  // namespace brindale::calendar
