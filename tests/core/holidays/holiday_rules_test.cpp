/*
 * Tests holiday dating and selection. HolidayDateInYear turns a rule string into a date for a
 * year: "Date~MM/DD", "Day~n~Weekday~Month", or a named rule. SelectHolidays picks items for a
 * day, a month or a recent window, with a fixed today. GetHolidays, ReadHolidayRows and
 * HolidaysOfYear are checked against a test calendar database. Rows builds records with ids
 * counting up from 100, so the eventNumber can be checked. Names flattens items to
 * "description@ISO date", so both order and dates are compared as one string list.
 */
#include <gtest/gtest.h>
#include <optional>

#include "core/calendar/holiday_rules.h"
#include "core/calendar/holidays.h"
#include "support/calendar_test_db.h"

namespace brindale::calendar {
namespace {

// A rule that does not parse, or has no date in that year, gives nullopt rather than an error. For
// Day rules, the expected dates show 0 meaning the first, 10 the last, and a fifth weekday that
// does not exist (or 7) giving none. For the named rules: TaxDay moves a weekend 15 April to the
// Monday, Election exists in even years only, and Easter spans 22 March to 25 April.
TEST(HolidayRules, DateOfEachRuleKindInAYear) {
  const struct {
    const char* rule;
    int year;
    std::optional<QDate> expected;
  } cases[] = {
      {"Date~12/25", 2005, QDate(2005, 12, 25)},
      {"Date~02/29", 2008, QDate(2008, 2, 29)},
      {"Date~02/29", 2009, std::nullopt},
      {"Date~2/5", 2009, std::nullopt},  // not two digits each
      {"Day~3~Sun~Jun", 2005, QDate(2005, 6, 19)},
      {"Day~3~Sun~Jun", 2006, QDate(2006, 6, 18)},
      {"Day~3.9~Sun~Jun", 2006, QDate(2006, 6, 18)},  // fractions cut off
      {"Day~10~Mon~May", 2005, QDate(2005, 5, 30)},
      {"Day~10~Sat~Jan", 2005, QDate(2005, 1, 29)},
      {"Day~10~Mon~Jan", 2005, QDate(2005, 1, 31)},  // the walk reaches day 31
      {"Day~10~Sun~Feb", 2004, QDate(2004, 2, 29)},  // and stops after 29 February
      {"Day~10~Sun~Feb", 2009, QDate(2009, 2, 22)},
      {"Day~0~Thu~Nov", 2005, QDate(2005, 11, 3)},  // 0 is the first
      {"Day~5~Fri~Feb", 2004, std::nullopt},        // February 2004 has four Fridays
      {"Day~5~Sun~Feb", 2004, QDate(2004, 2, 29)},
      {"Day~7~Mon~May", 2005, std::nullopt},
      {"Day~3~sun~Jun", 2005, std::nullopt},  // names are matched exactly
      {"Day~3~Sun~June", 2005, std::nullopt},
      {"TaxDay", 2006, QDate(2006, 4, 17)},  // 15 April a Saturday
      {"TaxDay", 2007, QDate(2007, 4, 16)},  // a Sunday
      {"TaxDay", 2008, QDate(2008, 4, 15)},
      {"AdminAssist", 2005, QDate(2005, 4, 27)},  // 30 April a Saturday
      {"AdminAssist", 2006, QDate(2006, 4, 26)},
      {"Election", 2004, QDate(2004, 11, 2)},
      {"Election", 2006, QDate(2006, 11, 7)},
      {"Election", 2005, std::nullopt},
      {"Election", 2007, std::nullopt},
      {"Grandparents", 2005, QDate(2005, 9, 11)},
      {"Inaug", 2008, QDate(2008, 1, 20)},
      {"Inaug", 2009, std::nullopt},
      {"Easter", 2005, QDate(2005, 3, 27)},
      {"Easter", 2006, QDate(2006, 4, 16)},
      {"Easter", 2008, QDate(2008, 3, 23)},
      {"Easter", 1818, QDate(1818, 3, 22)},  // earliest possible
      {"Easter", 1900, QDate(1900, 4, 15)},
      {"Easter", 1943, QDate(1943, 4, 25)},  // latest possible
      {"Easter", 2000, QDate(2000, 4, 23)},
      {"Easter", 2038, QDate(2038, 4, 25)},
      {"Easter", 2100, QDate(2100, 3, 28)},
      {"Easter", 2285, QDate(2285, 3, 22)},
      {"Passover", 2005, std::nullopt},
      {"easter", 2005, std::nullopt},
      {"", 2005, std::nullopt},
  };
  // The rule and year are streamed, so a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(HolidayDateInYear(c.rule, c.year), c.expected) << c.rule << " " << c.year;
}

// Records get ids 100, 101, ... in list order, all with the same icon and all set to shown.
std::vector<HolidayRecord> Rows(std::initializer_list<std::pair<const char*, const char*>> rules) {
  std::vector<HolidayRecord> rows;
  int id = 100;
  for (const auto& [name, rule] : rules) rows.push_back({id++, name, rule, "flag.png", "", true});
  return rows;
}

QStringList Names(const std::vector<HolidayItem>& items) {
  QStringList names;
  for (const HolidayItem& i : items) names << i.description + "@" + i.date.toString(Qt::ISODate);
  return names;
}

// WholeMonth gives every rule dated in forDate's month, in row order. OneDay gives forDate alone.
// Recent takes fixed dates in forDate's year plus other rules in forDate's month, and keeps those
// on or before today and at most 90 days back.
TEST(GetHolidaysModes, MonthDayAndRecentWithTheMonthCheck) {
  const auto rows = Rows({{"Christmas", "Date~12/25"},
                          {"Easter", "Easter"},
                          {"Thanksgiving", "Day~4~Thu~Nov"},
                          {"MLK", "Day~3~Mon~Jan"},
                          {"Nth5", "Day~5~Fri~Feb"},
                          {"Odd", "Lunar~1"},
                          {"NewYear", "Date~01/01"},
                          {"Memorial", "Day~10~Mon~May"}});
  // Today is 10 January 2006. Christmas 2005 is 6 + 10 = 16 days back and is kept; New Year 2005
  // is 374 days back and is dropped.
  const QDate today(2006, 1, 10);
  const struct {
    const char* name;
    QDate forDate;
    HolidayMode mode;
    QStringList expected;
  } cases[] = {
      {"Easter in its March", QDate(2005, 3, 1), HolidayMode::WholeMonth, {"Easter@2005-03-27"}},
      {"no Easter in April 2005", QDate(2005, 4, 30), HolidayMode::WholeMonth, {}},
      {"last of May", QDate(2005, 5, 9), HolidayMode::WholeMonth, {"Memorial@2005-05-30"}},
      {"January, rows in table order",
       QDate(2006, 1, 31),
       HolidayMode::WholeMonth,
       {"MLK@2006-01-16", "NewYear@2006-01-01"}},
      {"the day itself", QDate(2005, 11, 24), HolidayMode::OneDay, {"Thanksgiving@2005-11-24"}},
      {"the day after", QDate(2005, 11, 25), HolidayMode::OneDay, {}},
      // On 10 January: this year's fixed dates and this month's other rules.
      {"recent this year", today, HolidayMode::Recent, {"NewYear@2006-01-01"}},
      // A year back: last year's Christmas is within 90 days; last year's
      // other rules are out of the window, and other months' rules are
      // never looked at.
      {"recent a year back", today.addYears(-1), HolidayMode::Recent, {"Christmas@2005-12-25"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(SelectHolidays(rows, c.forDate, c.mode, today)), c.expected) << c.name;

  // Only the recent mode numbers its items with the row's EventID.
  EXPECT_EQ(SelectHolidays(rows, today.addYears(-1), HolidayMode::Recent, today)[0].eventNumber, 100);
  EXPECT_EQ(SelectHolidays(rows, QDate(2005, 12, 1), HolidayMode::WholeMonth, today)[0].eventNumber, 0);

  // The recent window: on or before today, at most 90 days back.
  const auto window = Rows({{"Future", "Date~01/11"}, {"Edge", "Date~10/12"}, {"Past", "Date~10/11"}});
  EXPECT_EQ(Names(SelectHolidays(window, QDate(2005, 6, 1), HolidayMode::Recent, today)),
            QStringList{"Edge@2005-10-12"});
  // With forDate today, every fixed date falls in 2006 after 10 January, so all are in the future.
  EXPECT_EQ(Names(SelectHolidays(window, today, HolidayMode::Recent, today)), QStringList{});
  // HolidayModeOf(wholeMonth, isRecent): wholeMonth wins over recent, and with neither the mode is
  // OneDay.
  EXPECT_EQ(HolidayModeOf(true, true), HolidayMode::WholeMonth);
  EXPECT_EQ(HolidayModeOf(false, true), HolidayMode::Recent);
  EXPECT_EQ(HolidayModeOf(false, false), HolidayMode::OneDay);
}

TEST(GetHolidaysFromDatabase, OnlyShownRowsInTableOrder) {
  test::CalendarDb cal;
  FixedClock clock(QDateTime(QDate(2005, 7, 10), QTime(12, 0)));
  auto july = GetHolidays(cal.db(), QDate(2005, 7, 1), true, false, clock);
  ASSERT_TRUE(july.ok());
  ASSERT_EQ(july->size(), 1u);
  EXPECT_EQ((*july)[0].description, "Independence Day");
  EXPECT_EQ((*july)[0].icon, "flag.png");

  // On 10 July 2005, 90 days back is 11 April (19 + 31 + 30 + 10).
  auto recent = GetHolidays(cal.db(), QDate(2005, 7, 10), false, true, clock);
  ASSERT_TRUE(recent.ok());
  // Back to 11 April through fixed dates; Mother's Day and Memorial Day
  // (May rules) are not looked at in July.
  EXPECT_EQ(Names(*recent), (QStringList{"Earth Day@2005-04-22", "Cinco de Mayo@2005-05-05", "Flag Day@2005-06-14",
                                         "Independence Day@2005-07-04"}));

  // After this call no row is shown, so every combination of the two flags below gives an empty
  // list.
  cal.ShowOnlyHolidays({});
  for (bool wholeMonth : {true, false})
    for (bool isRecent : {true, false}) {
      auto none = GetHolidays(cal.db(), QDate(2005, 7, 4), wholeMonth, isRecent, clock);
      ASSERT_TRUE(none.ok());
      EXPECT_TRUE(none->empty());
    }
  // With true, the rows hidden just above are still returned, as the counts below show.
  // HolidaysOfYear drops the rules that have no date in 2005.
  auto all = ReadHolidayRows(cal.db(), true);
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(HolidaysOfYear(*all, 2005).size(), all->size() - 2);  // no inauguration or election in 2005
  EXPECT_EQ(HolidaysOfYear(*all, 2005).front().description, "New Year's Day");
  EXPECT_EQ(HolidaysOfYear(*all, 2005).back().description, "New Year's Eve");
}

}  // namespace
}  // namespace brindale::calendar
