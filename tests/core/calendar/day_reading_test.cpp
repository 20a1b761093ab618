/*
 * Tests ReadDay, which turns a calendar DayCell and the holiday list into the day's full name and
 * a list of texts for the items the cell shows, in the order they are drawn.
 */
#include <gtest/gtest.h>

#include "core/calendar/day_reading.h"

namespace brindale::calendar {
namespace {

TEST(DayReading, NamesTheDayInFullAndListsWhatItShowsInDrawingOrder) {
  DayCell cell;
  cell.date = QDate(2026, 3, 13);
  cell.specials = {{"Ada's Birthday! (30 years)", "cake.ico", 0}, {"10:00 AM Dentist", "tooth.ico", 7}};
  cell.events = {{"9:00 AM Staff meeting", kNoColor, kNoColor, 3}};
  cell.journalCount = 2;
  cell.alarmCount = 1;
  cell.reminderCount = 3;
  // Only holidays dated on the cell's own day are read, so Pi Day on the 14th is left out.
  const std::vector<HolidayItem> holidays{{QDate(2026, 3, 13), "Friday Fest", "fest.ico", 0},
                                          {QDate(2026, 3, 14), "Pi Day", "pi.ico", 0}};
  const DayReading reading = ReadDay(cell, holidays);
  // Holidays come first, then specials (the one with event id 0 is read as a birthday), then
  // events, then the counts. An alarm count of one is said simply as "alarm".
  EXPECT_EQ(reading.name, "Friday 13 March 2026");
  EXPECT_EQ(reading.items,
            QStringList({"holiday: Friday Fest", "birthday: Ada's Birthday! (30 years)", "10:00 AM Dentist",
                         "9:00 AM Staff meeting", "journal entries: 2", "alarm", "reminders: 3"}));
}

// The day view keeps its marks and holidays among the items, with numbers of their own.
TEST(DayReading, TheDayViewsMarksAreSaidOnceAndItsHolidaysAsHolidays) {
  DayCell cell;
  cell.date = QDate(2026, 3, 17);
  cell.journalCount = 1;
  // The journal mark is left out in favour of the journal count, and the holiday item is said as a
  // holiday.
  cell.specials = {{"Journal(s) for this day!", "journal.ico", kJournalItem},
                   {"St. Patrick's Day", "clover.ico", kHolidayItem}};
  EXPECT_EQ(ReadDay(cell, {}).items, QStringList({"holiday: St. Patrick's Day", "journal entries: 1"}));
}

TEST(DayReading, ACellWithoutADaySaysNothing) {
  // A cell with no date yields neither a name nor items, even for a holiday whose date is also
  // invalid.
  const DayReading reading = ReadDay(DayCell{}, {{QDate(), "Nowhere", "", 0}});
  EXPECT_TRUE(reading.name.isEmpty());
  EXPECT_TRUE(reading.items.isEmpty());
}

}  // namespace
}  // namespace brindale::calendar
