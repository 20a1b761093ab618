/*
 * Tests loading and saving the calendar's month, week and day notes. When no row exists, each Load
 * returns a default heading, and for weeks and days also a default picture name and transparency.
 * Each Save then writes, keeps or deletes the row for that period, and Rows counts a table's rows
 * to show which it did.
 */
#include <gtest/gtest.h>

#include "core/calendar/calendar_notes.h"
#include "support/calendar_test_db.h"

namespace brindale::calendar {
namespace {

// Counts the rows of the named notes table.
int Rows(test::CalendarDb& cal, const char* table) {
  return cal.db().Scalar(QString("SELECT count(*) FROM %1").arg(table))->toInt();
}

TEST(MonthNotes, HeadingUntilSavedAndEmptyBoxesKeepNothing) {
  test::CalendarDb cal;
  const QDate march(2004, 3, 9);
  // With no row yet, the box opens with just the heading line.
  EXPECT_EQ(*LoadMonthNotes(cal.db(), march), "Notelet\u2122:\r\n");
  // Saving empty text for a month without a row, or anything for an invalid date, writes no row.
  ASSERT_TRUE(SaveMonthNotes(cal.db(), march, "").ok());
  EXPECT_EQ(Rows(cal, "tblMonthNotes"), 0);
  ASSERT_TRUE(SaveMonthNotes(cal.db(), QDate(), "no month shown yet").ok());
  EXPECT_EQ(Rows(cal, "tblMonthNotes"), 0);

  // A month that was shown keeps its row with only the heading in it.
  ASSERT_TRUE(SaveMonthNotes(cal.db(), march, "Notelet\u2122:\r\n").ok());
  // The month key is the two-digit month followed by the two-digit year, so March 2004 is stored
  // as "0304".
  EXPECT_EQ(cal.db().Scalar("SELECT \"Month\" FROM tblMonthNotes")->toString(), "0304");
  // Any day of the month addresses the same row, so saving from the 31st and loading from the 1st
  // meet.
  ASSERT_TRUE(SaveMonthNotes(cal.db(), QDate(2004, 3, 31), "Notelet\u2122:\r\nPay rent").ok());
  EXPECT_EQ(*LoadMonthNotes(cal.db(), QDate(2004, 3, 1)), "Notelet\u2122:\r\nPay rent");
  EXPECT_EQ(Rows(cal, "tblMonthNotes"), 1);
  // April has no row and reads as the default heading.
  EXPECT_EQ(*LoadMonthNotes(cal.db(), QDate(2004, 4, 1)), "Notelet\u2122:\r\n");
  // Emptying the box deletes the row.
  ASSERT_TRUE(SaveMonthNotes(cal.db(), march, "").ok());
  EXPECT_EQ(Rows(cal, "tblMonthNotes"), 0);
}

TEST(WeekAndDayNotes, DefaultsRowsKeptAndEmptiedBoxes) {
  test::CalendarDb cal;
  const QDate sunday(2004, 3, 14);
  // A week with no row gets the heading, "None Selected..." and a transparency of 115.
  const PictureNotes fresh = *LoadWeekNotes(cal.db(), sunday);
  EXPECT_EQ(fresh.notes, "Notelet\u2122:\r\n");
  EXPECT_EQ(fresh.pic, "None Selected...");
  EXPECT_EQ(fresh.pictrans, 115);

  // Every shown week keeps a row; an emptied box stores null notes.
  ASSERT_TRUE(SaveWeekNotes(cal.db(), sunday, {"", "/pics/lake.jpg", 200}).ok());
  // An emptied box is stored as null notes, which read back as the heading, while the picture and
  // transparency saved with it are kept.
  EXPECT_TRUE(cal.db().Scalar("SELECT notes FROM tblWeekNotes")->isNull());
  const PictureNotes emptied = *LoadWeekNotes(cal.db(), sunday);
  EXPECT_EQ(emptied.notes, "Notelet\u2122:\r\n");
  EXPECT_EQ(emptied.pic, "/pics/lake.jpg");
  EXPECT_EQ(emptied.pictrans, 200);
  ASSERT_TRUE(SaveWeekNotes(cal.db(), sunday, {"Trip", "None Selected...", 0}).ok());
  EXPECT_EQ(Rows(cal, "tblWeekNotes"), 1);
  EXPECT_EQ(LoadWeekNotes(cal.db(), sunday)->pictrans, 115);  // 0 reads as the default
  EXPECT_EQ(LoadWeekNotes(cal.db(), sunday)->notes, "Trip");
  // An invalid date writes nothing, so the count stays at one.
  ASSERT_TRUE(SaveWeekNotes(cal.db(), QDate(), {"x", "y", 1}).ok());
  EXPECT_EQ(Rows(cal, "tblWeekNotes"), 1);

  // A day without a row and with an empty box stays without one.
  const QDate day(2004, 3, 17);
  ASSERT_TRUE(SaveDayNotes(cal.db(), day, {"", "None Selected...", 115}).ok());
  EXPECT_EQ(Rows(cal, "tblDayNotes"), 0);
  ASSERT_TRUE(SaveDayNotes(cal.db(), day, {"Dentist at 3", "None Selected...", 115}).ok());
  // Once the day has a row, an emptied box keeps the row with the new picture. Only a day without
  // a row skips saving empty notes.
  ASSERT_TRUE(SaveDayNotes(cal.db(), day, {"", "/pics/tooth.png", 90}).ok());
  EXPECT_EQ(Rows(cal, "tblDayNotes"), 1);
  const PictureNotes kept = *LoadDayNotes(cal.db(), day);
  EXPECT_EQ(kept.notes, "Notelet\u2122:\r\n");
  EXPECT_EQ(kept.pic, "/pics/tooth.png");
  EXPECT_EQ(LoadDayNotes(cal.db(), day.addDays(1))->pic, "None Selected...");
}

}  // namespace
}  // namespace brindale::calendar
