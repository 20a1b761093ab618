/*
 * Checks the holiday list. NextHolidayDate turns a stored rule and a start day into the first
 * matching date on or after that day, or into no date, and NextDateText prints that date.
 * ReadHolidayList gives every holiday row, sorted by description, with its next date and its shown
 * flag. SaveHolidayChecks writes those flags back, and calendar::GetHolidays then leaves the
 * hidden holidays out of a month.
 */
#include <gtest/gtest.h>

#include "core/calendar/holidays.h"
#include "core/events/holiday_list.h"
#include "core/storage/database.h"
#include "support/calendar_test_db.h"

namespace brindale::events {
namespace {

TEST(HolidayList, NextDatesFromToday) {
  // Each case pairs a rule with a start day and the next date expected; Easter 2026 fell on April
  // 5, so from April 6 the next one is in 2027, and a rule that yields no date gives nullopt.
  const struct {
    const char* rule;
    QDate from;
    std::optional<QDate> next;
  } cases[] = {
      {"Date~12/25", {2026, 3, 15}, QDate(2026, 12, 25)},
      {"Date~01/01", {2026, 3, 15}, QDate(2027, 1, 1)},
      {"Date~03/15", {2026, 3, 15}, QDate(2026, 3, 15)},  // today counts
      {"Easter", {2026, 4, 6}, QDate(2027, 3, 28)},
      {"Inaug", {2009, 1, 21}, QDate(2012, 1, 20)},
      {"Election", {2005, 1, 1}, QDate(2006, 11, 7)},
      {"Day~5~Fri~Feb", {2026, 3, 1}, QDate(2036, 2, 29)},  // a fifth Friday of February
      {"Lunar~3", {2026, 3, 1}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(NextHolidayDate(c.rule, c.from), c.next);
  }
  // Dates print as month/day/year with leading zeros, and no date prints as an empty string.
  EXPECT_EQ(NextDateText(QDate(2026, 7, 4)), "07/04/2026");
  EXPECT_EQ(NextDateText(std::nullopt), "");
}

TEST(HolidayList, ListsEveryHolidayByNameAndSavesTheTicks) {
  test::CalendarDb cal;
  // Clearing the holidays the test database already holds leaves just the three added here, so the
  // size and order checked below are exact.
  cal.Run("DELETE FROM tblEvents WHERE type = 'holiday'");
  cal.AddHoliday("christmas Day", "Date~12/25", "christmas tree.png");
  cal.AddHoliday("Arbor Day", "Day~10~Fri~Apr");
  cal.Run(
      "INSERT INTO tblEvents (type, description, \"Time\", Icon, details, showoncalendar) "
      "VALUES ('holiday', 'Bean Day', 'Date~01/06', 'star.png', 'Beans for all.', 0)");
  // A daily event, which the list must skip.
  cal.AddDaily(test::At(2026, 3, 16, 9), "Not a holiday");

  auto list = ReadHolidayList(cal.db(), QDate(2026, 3, 15));
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].description, "Arbor Day");
  // A holiday added without details reads back as "No Description", while Bean Day keeps its own
  // text and its showoncalendar of 0 reads as not shown.
  EXPECT_EQ((*list)[0].details, "No Description");
  EXPECT_EQ((*list)[0].next, QDate(2026, 4, 24));
  EXPECT_TRUE((*list)[0].shown);
  EXPECT_EQ((*list)[1].description, "Bean Day");
  EXPECT_EQ((*list)[1].details, "Beans for all.");
  EXPECT_EQ((*list)[1].next, QDate(2027, 1, 6));
  EXPECT_FALSE((*list)[1].shown);
  EXPECT_EQ((*list)[2].description, "christmas Day");
  EXPECT_EQ((*list)[2].icon, "christmas tree.png");

  // Hide Christmas, show Bean Day: the month's holidays change with them.
  ASSERT_TRUE(
      SaveHolidayChecks(cal.db(), {{(*list)[0].eventID, true}, {(*list)[1].eventID, true}, {(*list)[2].eventID, false}})
          .ok());
  auto december = calendar::GetHolidays(cal.db(), QDate(2026, 12, 1), true, false);
  ASSERT_TRUE(december.ok());
  // Christmas was unticked, so December has no holiday, and Bean Day was ticked, so January lists
  // it.
  EXPECT_TRUE(december->empty());
  auto january = calendar::GetHolidays(cal.db(), QDate(2027, 1, 1), true, false);
  ASSERT_EQ(january->size(), 1u);
  EXPECT_EQ(january->front().description, "Bean Day");
}

}  // namespace
}  // namespace brindale::events
