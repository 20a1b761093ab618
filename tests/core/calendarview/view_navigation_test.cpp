#include <gtest/gtest.h>

#include "core/dayview/day_view_presenter.h"
#include "core/weekview/week_view_presenter.h"
#include "recording_view_host.h"
#include "support/calendar_test_db.h"
#include "support/scoped_time_zone.h"

namespace brindale::calendarview {
namespace {

using test::At;

class WeekHost final : public test::RecordingViewHost<weekview::WeekViewHost> {
  void ShowWeek(const calendar::WeekModel&, const QString&, const BackgroundPicture&) override {}
};
class DayHost final : public test::RecordingViewHost<dayview::DayViewHost> {
  void ShowDay(const calendar::DayModel&, const QString&, const BackgroundPicture&) override {}
  void ShowLists(bool, bool) override {}
};

struct Step {
  QDate start;
  int key;
  QDate expected;  // the week's Sunday or the day
};

// Page Down / Page Up from `start`, in every zone: a week or a day never
// loses or repeats a date where the clock is put forward or back (New York
// 8 March and 1 November 2026, Lord Howe 5 April and 4 October 2026), nor
// at the end of a month, February or a year.
TEST(ViewNavigation, ByWeekAndByDayAcrossMonthYearAndDaylightSavingChanges) {
  const Step weekSteps[] = {
      {QDate(2026, 3, 1), Qt::Key_PageDown, QDate(2026, 3, 8)},
      {QDate(2026, 3, 8), Qt::Key_PageDown, QDate(2026, 3, 15)},
      {QDate(2026, 11, 7), Qt::Key_PageUp, QDate(2026, 10, 25)},
      {QDate(2026, 4, 1), Qt::Key_PageDown, QDate(2026, 4, 5)},
      {QDate(2026, 10, 3), Qt::Key_PageDown, QDate(2026, 10, 4)},
      {QDate(2026, 12, 31), Qt::Key_PageDown, QDate(2027, 1, 3)},
      {QDate(2027, 1, 3), Qt::Key_PageUp, QDate(2026, 12, 27)},
      {QDate(2028, 2, 27), Qt::Key_PageDown, QDate(2028, 3, 5)},
  };
  const Step daySteps[] = {
      {QDate(2026, 3, 7), Qt::Key_PageDown, QDate(2026, 3, 8)},
      {QDate(2026, 3, 8), Qt::Key_PageDown, QDate(2026, 3, 9)},
      {QDate(2026, 11, 2), Qt::Key_PageUp, QDate(2026, 11, 1)},
      {QDate(2026, 11, 1), Qt::Key_PageUp, QDate(2026, 10, 31)},
      {QDate(2026, 4, 5), Qt::Key_PageDown, QDate(2026, 4, 6)},
      {QDate(2026, 10, 4), Qt::Key_PageUp, QDate(2026, 10, 3)},
      {QDate(2028, 2, 28), Qt::Key_PageDown, QDate(2028, 2, 29)},
      {QDate(2028, 2, 29), Qt::Key_PageDown, QDate(2028, 3, 1)},
      {QDate(2026, 12, 31), Qt::Key_PageDown, QDate(2027, 1, 1)},
      {QDate(2027, 1, 1), Qt::Key_PageUp, QDate(2026, 12, 31)},
  };
  for (const char* zone : test::kZonesWithShifts) {
    SCOPED_TRACE(zone);
    test::ScopedTimeZone scoped(zone);
    test::CalendarDb cal;
    const auto db = std::shared_ptr<storage::Database>(&cal.db(), [](storage::Database*) {});
    // In New York's missing hour and its hour that comes twice.
    const int gap = cal.AddDaily(At(2026, 3, 8, 2, 30), "In the gap");
    const int twice = cal.AddDaily(At(2026, 11, 1, 1, 30), "Twice an hour");
    test::FixedWidthMeasure measure;
    FixedClock clock{At(2026, 3, 8, 2, 30)};
    WeekHost weekHost;
    DayHost dayHost;
    weekview::WeekViewPresenter week{weekHost, {db, cal.paths(), measure, clock}};
    dayview::DayViewPresenter day{dayHost, {db, cal.paths(), measure, clock}};

    for (const Step& s : weekSteps) {
      week.ShowWeek(s.start);
      week.KeyPressed(s.key);
      EXPECT_EQ(week.WeekStart(), s.expected) << s.start.toString(Qt::ISODate).toStdString();
    }
    for (const Step& s : daySteps) {
      day.ChangeDay(s.start);
      day.KeyPressed(s.key);
      EXPECT_EQ(day.Day(), s.expected) << s.start.toString(Qt::ISODate).toStdString();
    }
    EXPECT_TRUE(weekHost.messages.empty());
    EXPECT_TRUE(dayHost.messages.empty());

    // Home: today, 8 March, whose event in the missing hour keeps its day.
    week.KeyPressed(Qt::Key_Home);
    day.KeyPressed(Qt::Key_Home);
    EXPECT_EQ(week.Model()->cells[0].events.front().eventID, gap);
    ASSERT_EQ(day.Model()->cell.events.size(), 1u);
    EXPECT_EQ(day.Model()->cell.events[0].caption, "2:30 AM In the gap");
    day.ChangeDay(QDate(2026, 11, 1));
    ASSERT_EQ(day.Model()->cell.events.size(), 1u);
    EXPECT_EQ(day.Model()->cell.events[0].eventID, twice);
  }
}

}  // namespace
}  // namespace brindale::calendarview
