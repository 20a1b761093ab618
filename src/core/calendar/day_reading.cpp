/*
 * Turns a day cell and the view's holidays into a spoken date and a list of item texts: holidays,
 * special items with their kind, daily event captions, and finally the journal, alarm and reminder
 * counts. A cell with a null date yields an empty date and no items.
 */
#include "core/calendar/day_reading.h"

#include <QLocale>

namespace brindale::calendar {
namespace {

// One mark says its kind; several say how many.
QString Counted(int count, const QString& one, const QString& many) {
  if (count <= 0) return {};
  // A count of 1 gives "alarm", 3 gives "alarms: 3", and 0 gives nothing.
  return count == 1 ? one : many + QStringLiteral(": ") + QString::number(count);
}

}  // namespace

QString SpokenDate(QDate date) {
  if (!date.isValid()) return {};
  // A British English format, so 15 March 2004 reads "Monday 15 March 2004" whatever the system
  // locale.
  return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(date, QStringLiteral("dddd d MMMM yyyy"));
}

DayReading ReadDay(const DayCell& cell, const std::vector<HolidayItem>& holidays) {
  DayReading reading{SpokenDate(cell.date), {}};
  if (cell.date.isNull()) return reading;
  for (const HolidayItem& holiday : holidays)
    if (holiday.date == cell.date) reading.items << QStringLiteral("holiday: ") + holiday.description;
  for (const DayIcon& special : cell.specials) {
    // The day view lists its journal, alarm and reminder marks among the
    // items; the counts below say them.
    if (special.eventID == kJournalItem || special.eventID == kAlarmItem || special.eventID == kReminderItem) continue;
    if (special.eventID == kHolidayItem)
      reading.items << QStringLiteral("holiday: ") + special.text;
    else
      reading.items << (special.eventID == 0 ? QStringLiteral("birthday: ") + special.text : special.text);
  }
  for (const DayLabel& event : cell.events) reading.items << event.caption;
  const QString journal =
      cell.journalCount > 0 ? QStringLiteral("journal entries: ") + QString::number(cell.journalCount) : QString();
  for (const QString& mark : {journal, Counted(cell.alarmCount, QStringLiteral("alarm"), QStringLiteral("alarms")),
                              Counted(cell.reminderCount, QStringLiteral("reminder"), QStringLiteral("reminders"))})
    if (!mark.isEmpty()) reading.items << mark;
  return reading;
}

}  // namespace brindale::calendar
