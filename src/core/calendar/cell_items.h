#pragma once
// What joins a view's day cells: birthdays, special events and daily events
// of the shown days, each on the cell of its date, in the order the views
// list them (birthdays first, then by time).
#include <QDate>
#include <QTime>
#include <span>

#include "core/calendar/day_items.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::calendar {

// The cell holding the date among `cells`, or nullptr (always for a null
// date: empty cells hold none).
DayCell* CellOfDate(std::span<DayCell> cells, QDate date);

// A special event or birthday (eventID 0, shown without a time), and a daily
// event, joining the cell.
void AddSpecialItem(DayCell& cell, int eventID, QTime time, const QString& text, const QString& iconFile);
void AddEventLabel(DayCell& cell, int eventID, QTime time, const QString& caption, qint32 foreColor, qint32 backColor);

// Shown birthdays of the days first to last, on cells whose year is not
// before the birth year. A failing read leaves the cells without birthdays.
void AddBirthdayItems(storage::Database& db, std::span<DayCell> cells, QDate first, QDate last);

// Shown special events, then shown daily events, of the days first to last.
Status AddEventItems(storage::Database& db, std::span<DayCell> cells, QDate first, QDate last);

}  // namespace brindale::calendar
