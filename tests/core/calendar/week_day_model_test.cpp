/*
 * Tests for the week and day models built from a seeded test calendar with a fixed-width text
 * measure. They check dates, captions, box rectangles, drawn labels and icons, overflow into
 * "more" markers and lists, and the order of clickable regions. BuildWeek and BuildDay give each
 * test a model to inspect. The last test runs the week, day and month builders against the final
 * days of the year 9999.
 */
#include <gtest/gtest.h>

#include "core/calendar/calendar_text.h"
#include "core/calendar/day_model.h"
#include "core/calendar/month_model.h"
#include "core/calendar/week_model.h"
#include "support/calendar_test_db.h"

namespace brindale::calendar {
namespace {

using test::At;
using test::CalendarDb;
using test::FixedWidthMeasure;

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros cannot be used in a
// function that returns a value. On failure it returns an empty WeekModel, so later expectations
// fail instead of reading an invalid result.
WeekModel BuildWeek(CalendarDb& cal, QDate day) {
  FixedWidthMeasure measure;
  auto model = BuildWeekModel(cal.db(), cal.paths(), day, measure);
  EXPECT_TRUE(model.ok());
  return model.ok() ? *model : WeekModel{};
}

// Same pattern as BuildWeek: a failed build is recorded and an empty DayModel is returned.
DayModel BuildDay(CalendarDb& cal, QDate day) {
  FixedWidthMeasure measure;
  auto model = BuildDayModel(cal.db(), cal.paths(), day, measure);
  EXPECT_TRUE(model.ok());
  return model.ok() ? *model : DayModel{};
}

// Wednesday 17 March 2004 belongs to the week that starts on Sunday 14 March.
TEST(WeekModel, AnyDayShowsItsSundayToSaturdayWeek) {
  CalendarDb cal;
  const WeekModel week = BuildWeek(cal, QDate(2004, 3, 17));
  EXPECT_EQ(week.weekStart, QDate(2004, 3, 14));
  EXPECT_EQ(week.caption, "Week of: 3/14/2004 -- Brindale\u2122 v 2.5");
  EXPECT_EQ(week.headings[0], "3/14/2004         Sun");
  EXPECT_EQ(week.cells[6].date, QDate(2004, 3, 20));
  // The box rectangles imply boxes 190 wide placed 195 apart (Tue at 390, Wed at 585). Thursday,
  // cells[4], starts a second row at y 253.
  EXPECT_EQ(week.cells[4].rect, QRect(0, 253, 190, 250));
  // The week's own Sunday and Saturday both map back to the same Sunday.
  EXPECT_EQ(BuildWeek(cal, QDate(2004, 3, 14)).weekStart, QDate(2004, 3, 14));
  EXPECT_EQ(BuildWeek(cal, QDate(2004, 3, 20)).weekStart, QDate(2004, 3, 14));
  // A week across the turn of the year.
  EXPECT_EQ(BuildWeek(cal, QDate(2005, 1, 1)).cells[0].date, QDate(2004, 12, 26));
}

TEST(WeekModel, ItemsRegionsAndOverflowOfTheBoxes) {
  CalendarDb cal;
  // Only this holiday is enabled, so Wednesday gets exactly one holiday icon.
  cal.ShowOnlyHolidays({"St. Patrick's Day"});
  cal.AddJournal(At(2004, 3, 16));
  cal.AddReminder(At(2004, 3, 16, 7));
  cal.AddContact("Bob", QDate(1960, 3, 17));
  // Twelve timed daily events with colours 255/65535 overflow Wednesday's label lines.
  for (int i = 0; i < 12; ++i) cal.AddDaily(At(2004, 3, 17, 8, i), QString("Call %1").arg(i), 255, 65535);
  // Ten special items plus Bob's birthday give eleven specials, which is more than the box has
  // icon slots for.
  for (int i = 0; i < 10; ++i) cal.AddSpecial(At(2004, 3, 17, 9, i), QString("Item %1").arg(i));
  cal.AddDaily(At(2004, 3, 18, 9), "Lunch", 1, 65535);

  const WeekModel week = BuildWeek(cal, QDate(2004, 3, 17));
  // Tuesday: journal and reminder icons from box x + 8 along the bottom.
  const DayCell& tue = week.cells[2];
  ASSERT_EQ(tue.drawnIcons.size(), 3u);
  // Status icons sit 24 above the box bottom (250) and are spaced 19 apart starting at x + 8.
  EXPECT_EQ(tue.drawnIcons[0].rect, QRect(390 + 8, 250 - 24, 16, 16));
  EXPECT_EQ(tue.drawnIcons[1].rect, QRect(390 + 8 + 19, 250 - 24, 16, 16));
  EXPECT_EQ(tue.drawnIcons[1].role, IconRole::Reminder);
  EXPECT_EQ(tue.drawnIcons[2].role, IconRole::NewEvent);
  // The NewEvent spot is at the box's top-left (x + 10, y 8) and comes last among Tuesday's icons.
  EXPECT_EQ(tue.drawnIcons[2].rect, QRect(390 + 10, 8, 16, 16));

  // Wednesday: 12 labels give 9 lines without backgrounds and "(3 more...)";
  // 10 items give 8 icons and the plus; the birthday comes first.
  const DayCell& wed = week.cells[3];
  // Nine drawn event lines plus the "(3 more...)" line: 12 - 9 = 3.
  ASSERT_EQ(wed.drawnLabels.size(), 10u);
  for (int j = 0; j < 9; ++j) {
    EXPECT_EQ(wed.drawnLabels[j].backColor, kNoColor);
    EXPECT_EQ(wed.drawnLabels[j].foreColor, 255);
    // Lines step 13 down from y 50. Because the box overflows, the backgrounds are dropped while
    // the foreground colour is kept.
    EXPECT_EQ(wed.drawnLabels[j].rect.topLeft(), QPoint(585 + 8, 50 + 13 * j));
  }
  EXPECT_EQ(wed.drawnLabels[9].text, "(3 more...)");
  // 2004 - 1960 = 44 years.
  EXPECT_EQ(wed.specials[0].text, "Bob's Birthday! (44 years)");
  int plus = 0, specials = 0;
  for (const PlacedIcon& icon : wed.drawnIcons) {
    plus += icon.role == IconRole::MoreItems;
    specials += icon.role == IconRole::SpecialItem;
    if (icon.role == IconRole::SpecialItem && specials == 1) {
      // The first special icon sits at x + 8, y 29, above the label lines.
      EXPECT_EQ(icon.rect, QRect(585 + 8, 29, 16, 16));
    }
  }
  EXPECT_EQ(plus, 1);
  // Eight special icons fit in the box, and the plus marks the three that do not.
  EXPECT_EQ(specials, 8);
  // The schedule spot, then the holiday from the right edge.
  EXPECT_EQ(wed.drawnIcons[0].role, IconRole::NewEvent);
  EXPECT_EQ(wed.drawnIcons[1].role, IconRole::Holiday);
  // The holiday icon is placed from the right edge: 585 + 190 - 25, at the bottom row (250 - 24).
  EXPECT_EQ(wed.drawnIcons[1].rect, QRect(585 + 190 - 25, 250 - 24, 16, 16));

  // Thursday keeps its single label's background.
  ASSERT_EQ(week.cells[4].drawnLabels.size(), 1u);
  // A single label does not overflow, so it keeps its 65535 background.
  EXPECT_EQ(week.cells[4].drawnLabels[0].backColor, 65535);

  // Regions: per day its status icons then its schedule spot; then the
  // holiday, then labels, then special icons.
  QStringList kinds;
  for (const Clickable& r : week.regions) kinds << r.kind;
  // Sun, Mon: NewEvent. Tue: journal, reminder, NewEvent. Wed to Sat: NewEvent. Then the holiday.
  QStringList expected = {"NewEvent", "NewEvent", "journal",  "reminder", "NewEvent",
                          "NewEvent", "NewEvent", "NewEvent", "NewEvent", "holiday"};
  // Label regions: Wednesday's nine events, its "(3 more...)" as a DayView link, then Thursday's
  // Lunch.
  for (int i = 0; i < 9 + 1 + 1; ++i) expected << (i == 9 ? "DayView" : "event");
  // Special-icon regions: eight events, then the plus as a DayView link.
  for (int i = 0; i < 9; ++i) expected << (i == 8 ? "DayView" : "event");
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(week.regions[0].tooltip, "Schedule Event for this Day");
  // The first region is Sunday's schedule spot, keyed by that date in M/D/YYYY form.
  EXPECT_EQ(week.regions[0].key, "3/14/2004");
}

TEST(DayModel, StatusItemsFirstThenBirthdaysHolidaysAndEvents) {
  CalendarDb cal;
  cal.ShowOnlyHolidays({"St. Patrick's Day"});
  cal.AddIconFile("star.png");
  cal.AddJournal(At(2004, 3, 17));
  cal.AddAlarm(At(2004, 3, 17, 6));
  cal.AddReminder(At(2004, 3, 17, 7));
  cal.AddContact("Bob", QDate(1960, 3, 17));
  const int party = cal.AddSpecial(At(2004, 3, 17, 19), "Party", "star.png");
  cal.AddDaily(At(2004, 3, 17, 12), "Lunch with a very long name that is never shortened in the day view");

  const DayModel day = BuildDay(cal, QDate(2004, 3, 17));
  EXPECT_EQ(day.caption, "3/17/2004 Day View -- Brindale\u2122 v 2.5");
  EXPECT_EQ(day.title, "Wednesday March 17, 2004");
  // The listed order is journal, alarm and reminder, then birthday (ID 0), holiday, and special
  // events.
  const std::vector<int> ids = {kJournalItem, kAlarmItem, kReminderItem, 0, kHolidayItem, party};
  ASSERT_EQ(day.listedItems.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(day.listedItems[i].eventID, ids[i]);
    // Icons are placed in a row at x 23 + 20·i, y 17. For example, the sixth (the party) is at x
    // 123.
    EXPECT_EQ(day.cell.drawnIcons[i].rect, QRect(23 + 20 * int(i), 17, 16, 16));
  }
  EXPECT_EQ(day.listedItems[0].text, "Journal(s) for this day!");
  EXPECT_EQ(day.listedItems[1].text, "Alarms for This Day");
  EXPECT_EQ(day.listedItems[2].text, "Reminders for This Day");
  EXPECT_EQ(day.listedItems[4].text, "St. Patrick's Day");
  EXPECT_EQ(day.listedItems[5].text, "7:00 PM Party");
  EXPECT_EQ(day.listedItems[5].iconFile, cal.paths().IconsFolder() + "star.png");
  // The status items fall back to "no icon.png" because only star.png was added as an icon file.
  EXPECT_EQ(day.listedItems[0].iconFile, cal.paths().IconsFolder() + "no icon.png");  // not installed here
  ASSERT_EQ(day.cell.drawnLabels.size(), 1u);
  EXPECT_EQ(day.cell.drawnLabels[0].text,
            "12:00 PM Lunch with a very long name that is never shortened in the day view");
  // The day view keeps the whole text of a label and draws it from (25, 40).
  EXPECT_EQ(day.cell.drawnLabels[0].rect.topLeft(), QPoint(25, 40));
  // Label regions before icon regions.
  ASSERT_EQ(day.regions.size(), 7u);
  EXPECT_EQ(day.regions[0].tooltip, "");
  // The label region comes first, with an empty tooltip. The journal icon region follows, keyed
  // "-10".
  EXPECT_EQ(day.regions[1].key, "-10");
  EXPECT_EQ(day.regions[6].key, QString::number(party));
  EXPECT_FALSE(day.eventListShown);
}

TEST(DayModel, MoreItemsThanRoomGoToTheLists) {
  const struct {
    int labels, items, drawnLines, drawnIcons;
    bool listShown, plus;
  } cases[] = {
      {24, 33, 24, 33, false, false}, {30, 40, 24, 33, true, true},  // 32 icons and the plus
  };
  for (const auto& c : cases) {
    CalendarDb cal;
    cal.ShowOnlyHolidays({});
    // Each label is one minute later than the previous one, so the sort order follows i.
    for (int i = 0; i < c.labels; ++i) cal.AddDaily(At(2004, 3, 17, 8).addSecs(60 * i), QString("L%1").arg(i));
    for (int i = 0; i < c.items; ++i) cal.AddSpecial(At(2004, 3, 17, 8).addSecs(60 * i), QString("S%1").arg(i));
    const DayModel day = BuildDay(cal, QDate(2004, 3, 17));
    EXPECT_EQ(int(day.cell.drawnLabels.size()), c.drawnLines);
    // The last drawn line is at 40 + 13·23 = 339 in both cases.
    EXPECT_EQ(day.cell.drawnLabels.back().rect.y(), 40 + 13 * (c.drawnLines - 1));
    EXPECT_EQ(int(day.cell.drawnIcons.size()), c.drawnIcons);
    // listedItems holds every item whether or not it was drawn.
    EXPECT_EQ(int(day.listedItems.size()), c.items);
    EXPECT_EQ(day.eventListShown, c.listShown);
    EXPECT_EQ(day.cell.drawnIcons.back().role == IconRole::MoreItems, c.plus);
    EXPECT_EQ(day.regions.back().kind, c.plus ? "OverloadIcons" : "event");
    if (c.plus) {
      EXPECT_EQ(day.regions.back().tooltip, "Show/Hide List of All Special Events!");
      EXPECT_EQ(day.regions.back().key, "3/17/2004");
      // The plus takes slot 32: x = 23 + 640 = 663.
      EXPECT_EQ(day.cell.drawnIcons.back().rect, QRect(23 + 20 * 32, 17, 16, 16));
    }
  }
}

// The day after 31 December 9999 has a year of five digits; reading up to
// it once found nothing at all.
TEST(WeekAndDayModels, TheCalendarsLastDaysShowTheirItems) {
  CalendarDb cal;
  const int last = cal.AddDaily(At(9999, 12, 31, 22), "Last call");
  cal.AddJournal(At(9999, 12, 30));
  const WeekModel week = BuildWeek(cal, QDate(9999, 12, 31));
  // 31 December 9999 is a Friday, so it is cells[5] of the week. The journal on the 30th is in
  // cells[4].
  ASSERT_EQ(week.cells[5].events.size(), 1u);
  EXPECT_EQ(week.cells[5].events[0].eventID, last);
  EXPECT_EQ(week.cells[4].journalCount, 1);
  EXPECT_EQ(BuildDay(cal, QDate(9999, 12, 31)).cell.events.size(), 1u);
  FixedWidthMeasure measure;
  // The month model is built for December 9999 with the 1024 layout class.
  auto month = BuildMonthModel(cal.db(), cal.paths(), {QDate(9999, 12, 1), skins::LayoutClass::k1024, {}, {}}, measure);
  ASSERT_TRUE(month.ok());
  const auto cell = std::find_if(month->cells.begin(), month->cells.end(),
                                 [](const DayCell& c) { return c.date == QDate(9999, 12, 31); });
  ASSERT_NE(cell, month->cells.end());
  EXPECT_EQ(cell->events.size(), 1u);
}

}  // namespace
}  // namespace brindale::calendar
