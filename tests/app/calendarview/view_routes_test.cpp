#include <gtest/gtest.h>

#include "app/dayview/day_window.h"
#include "app/history/today_in_history_window.h"
#include "app/monthview/month_window.h"
#include "app/session/program_session.h"
#include "app/weekview/week_window.h"
#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "render/day_render.h"
#include "controls/skinfold/skinfold_form.h"
#include "support/calendar_test_db.h"
#include "support/peer_support.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

// The program's clock, fixed before anything reads it.
struct PinnedClock {
  PinnedClock() { SetProgramClock(&clock); }
  ~PinnedClock() { SetProgramClock(nullptr); }
  FixedClock clock{QDateTime(QDate(2004, 3, 2), QTime(8, 0))};
};

// Whether the day's title shows between the arrows of the window's frame.
bool TitleDrawn(DayWindow& day) {
  const QImage title = day.Frame()->Surface().copy(render::kDayTitleBox);
  for (int y = 0; y < title.height(); ++y)
    for (int x = 0; x < title.width(); ++x)
      if (qAlpha(title.pixel(x, y)) != 0) return true;
  return false;
}

// Ann logged in through the program's own session, her month view made by
// the program's factory: the views open from it through the route table.
TEST(ViewRoutes, TheMonthViewOpensOneWeekAndOneDayViewWhoseRequestsGoOn) {
  PinnedClock pinned;
  test::WindowBench bench;
  ProgramSettings settings;
  UserAccounts accounts(bench.install.paths(), settings_keys::kDefaultAccountKey, pinned.clock);
  ASSERT_TRUE(accounts.CreateUser({"Ann", "pw", "Pet", "Rex", false}).ok());
  ProgramSession program(bench.install.paths(), settings, bench.skin, bench.messages, bench.dialogs,
                         bench.fakes.services(), MonthWindowFactory());
  ASSERT_TRUE(program.StartSession("Ann", *accounts.ReadAccount("Ann")).ok());
  if (auto* note = test::ShownWindow<TodayInHistoryWindow>()) test::ClickButton(*note, "cmdClose");
  ASSERT_TRUE(test::SpinEventsUntil([&program] { return program.monthView() != nullptr; }));
  auto* month = qobject_cast<MonthWindow*>(program.monthView());
  ASSERT_TRUE(month);
  storage::Database& db = *program.session().database();
  // Twelve events on the 10th: more than the week's box has lines for.
  for (int i = 0; i < 12; ++i)
    ASSERT_TRUE(db.Execute("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                           "BackColor, showoncalendar) VALUES (0, 'daily', 'Call', ' ', ?, 1, 1, 1)",
                           {storage::ToDbText(test::At(2004, 3, 10, 9 + i))})
                    .ok());
  month->ChangeMonth(QDate(2004, 3, 2));
  const auto& regions = month->Presenter().Model()->regions;

  month->Presenter().CalendarReleased(test::PointOn(regions, "WeekView - ", "3/7/2004"), Qt::LeftButton);
  auto* week = test::ShownWindow<WeekWindow>();
  ASSERT_TRUE(week);
  EXPECT_EQ(week->Week().WeekStart(), QDate(2004, 3, 7));
  EXPECT_EQ(week->parentWidget(), month);
  month->Presenter().CalendarReleased(test::PointOn(regions, "WeekView - ", "3/14/2004"), Qt::LeftButton);
  EXPECT_EQ(test::ShownWindow<WeekWindow>(), week);
  EXPECT_EQ(week->Week().WeekStart(), QDate(2004, 3, 14));
  EXPECT_EQ(month->findChildren<WeekWindow*>().size(), 1);

  // The week's own request for a day goes through the table to a day view,
  // which the month view then reuses.
  week->Week().Previous();
  week->Week().Released(test::PointOn(week->Week().Model()->regions, "DayView", "3/10/2004"), Qt::RightButton);
  week->Week().ContextMenuClicked(0);  // Open Day View
  auto* day = test::ShownWindow<DayWindow>();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->Day().Day(), QDate(2004, 3, 10));
  EXPECT_TRUE(TitleDrawn(*day)) << "drawn while the view was still hidden";
  month->Presenter().CalendarReleased(test::PointOn(regions, "DayView", "3/11/2004"), Qt::LeftButton);
  EXPECT_EQ(test::ShownWindow<DayWindow>(), day);
  EXPECT_EQ(day->Day().Day(), QDate(2004, 3, 11));

  // A delete in a view has the month drawn again at its next activation.
  bench.messages.Script({MessageAnswer::Yes});
  day->Day().Previous();
  const int first = day->Day().Model()->cell.events.at(0).eventID;
  day->Day().Released(test::PointOn(day->Day().Model()->regions, "event", QString::number(first)), Qt::RightButton);
  day->Day().ContextMenuClicked(1);  // Delete Event
  EXPECT_EQ(day->Day().Model()->cell.events.size(), 11u);
  EXPECT_TRUE(month->NeedsRefreshed());
}

}  // namespace
}  // namespace brindale::app
