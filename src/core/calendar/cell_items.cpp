/*
 * Places birthdays and shown events read from the database on the cells of their dates, turning
 * each text into a single line. Birthdays are added before events, and special events before daily
 * ones, which gives the order in which the views list them.
 */
#include "core/calendar/cell_items.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/icon_path.h"

namespace brindale::calendar {

DayCell* CellOfDate(std::span<DayCell> cells, QDate date) {
  if (date.isNull()) return nullptr;
  for (DayCell& cell : cells)
    if (cell.date == date) return &cell;
  return nullptr;
}

void AddSpecialItem(DayCell& cell, int eventID, QTime time, const QString& text, const QString& iconFile) {
  cell.specials.push_back({SingleLineText(eventID == 0 ? text : TimedText(time, text)), iconFile, eventID});
}

void AddEventLabel(DayCell& cell, int eventID, QTime time, const QString& caption, qint32 foreColor, qint32 backColor) {
  cell.events.push_back({SingleLineText(TimedText(time, caption)), backColor, foreColor, eventID});
}

void AddBirthdayItems(storage::Database& db, std::span<DayCell> cells, QDate first, QDate last) {
  auto birthdays = ReadBirthdays(db, first, last);
  if (!birthdays) return;
  for (const Birthday& b : *birthdays) {
    for (DayCell& cell : cells) {
      // Matches month and day only, so a birthday of 3/15/1970 lands on a 3/15/2004 cell with age
      // 34 and is left off cells before 1970.
      if (cell.date.isNull() || cell.date.month() != b.birthdate.month() || cell.date.day() != b.birthdate.day() ||
          b.birthdate.year() > cell.date.year())
        continue;
      AddSpecialItem(cell, 0, {}, BirthdayText(b.display, cell.date.year() - b.birthdate.year()), kBirthdayIconFile);
    }
  }
}

Status AddEventItems(storage::Database& db, std::span<DayCell> cells, QDate first, QDate last) {
  auto special = ReadShownEvents(db, kSpecialType, first, last);
  if (!special) return special.error();
  for (const EventRow& e : *special)
    if (DayCell* cell = CellOfDate(cells, e.day)) AddSpecialItem(*cell, e.eventID, e.time, e.description, e.icon);

  auto daily = ReadShownEvents(db, kDailyType, first, last);
  // A failing daily read returns after the special events are already on the cells.
  if (!daily) return daily.error();
  for (const EventRow& e : *daily)
    if (DayCell* cell = CellOfDate(cells, e.day))
      AddEventLabel(*cell, e.eventID, e.time, e.description, e.foreColor, e.backColor);
  return Status::Ok();
}

}  // namespace brindale::calendar
