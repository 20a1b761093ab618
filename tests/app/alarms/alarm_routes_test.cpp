// The month view's alarm and reminder entries and marks: one manager of
// each kind, a day's mark listing that day, and deleting redraws the month.
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/alarms/alarm_manager_window.h"
#include "app/alarms/reminder_manager_window.h"
#include "app/weekview/week_window.h"
#include "app/history/today_in_history_window.h"
#include "app/monthview/month_window.h"
#include "app/session/month_view_factory.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/storage/database.h"
#include "support/peer_support.h"
#include "support/month_view_session.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using monthview::Request;
using test::Child;
using test::ClickButton;

// Adds alarms for user Ann to the session's database and finds the visible top-level windows of a
// type. Shown is called again after each route because routing may open or raise windows.
class AlarmRoutesTest : public test::MonthViewSession {
 protected:
  void AddAlarm(const QDateTime& when, const QString& subject) {
    alarms::AlarmRow row;
    row.user = "Ann";
    row.subject = subject;
    row.deliverTime = when;
    // An ASSERT in a void helper returns only from AddAlarm; the test body keeps running after a
    // failed insert.
    ASSERT_TRUE(alarms::AddAlarm(Db(), row).ok());
  }
  template <typename T>
  QList<T*> Shown() const {
    QList<T*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<T*>(w); m && m->isVisible()) shown << m;
    return shown;
  }
};

TEST_F(AlarmRoutesTest, ADaysMarkListsThatDayInTheOneManager) {
  AddAlarm(QDateTime(QDate(2004, 3, 20), QTime(9, 0)), "Dentist");
  AddAlarm(QDateTime(QDate(2004, 3, 21), QTime(9, 0)), "Gym");
  Route({Request::AlarmManager, QDate(2004, 3, 20)});
  ASSERT_EQ(Shown<AlarmManagerWindow>().size(), 1);
  AlarmManagerWindow* manager = Shown<AlarmManagerWindow>()[0];
  EXPECT_EQ(manager->windowTitle(), "Alarms Containing 03/20/2004 -- Brindale v 2.5");
  // Of the two alarms only the 20 March one falls on the requested day, so the list holds one row.
  EXPECT_EQ(Child<QTreeView>(*manager, "lstAlarms")->model()->rowCount(), 1);

  // The menu entry raises the same manager with its last query.
  Route({Request::AlarmManager});
  // Still one visible manager, with the title of the day's query, so no second window was opened.
  ASSERT_EQ(Shown<AlarmManagerWindow>().size(), 1);
  EXPECT_EQ(manager->windowTitle(), "Alarms Containing 03/20/2004 -- Brindale v 2.5");

  EXPECT_FALSE(month->NeedsRefreshed());
  // Deleting asks first; the scripted Yes lets it go through. The month is then flagged for a
  // redraw, and only the Gym alarm remains.
  bench.messages.Script({MessageAnswer::Yes});
  ClickButton(*manager, "cmdDelete");
  EXPECT_TRUE(month->NeedsRefreshed());
  EXPECT_EQ(Db().Scalar("SELECT subject FROM tblAlarms")->toString(), "Gym");

  // A day's reminder mark in the week view asks through the same table.
  alarms::ReminderRow reminder;
  reminder.deliverTime = QDateTime(QDate(2004, 3, 16), QTime(7, 0));
  reminder.recipients = "ann@home.example";
  ASSERT_TRUE(alarms::AddReminders(Db(), reminder, {reminder.deliverTime}).ok());
  // Reminders on the 16th and the 17th, so a match on one day is distinguishable from listing all
  // of them.
  ASSERT_TRUE(alarms::AddReminders(Db(), reminder, {reminder.deliverTime.addDays(1)}).ok());
  Route({Request::WeekView, QDate(2004, 3, 14)});
  auto* week = test::ShownWindow<WeekWindow>();
  ASSERT_TRUE(week);
  // This goes through the week window's signal instead of Route, yet reaches the same single
  // reminder manager.
  emit week->Requested({Request::ReminderManager, QDate(2004, 3, 16)});
  ASSERT_EQ(Shown<ReminderManagerWindow>().size(), 1);
  EXPECT_EQ(Shown<ReminderManagerWindow>()[0]->windowTitle(), "Reminders Containing 03/16/2004 -- Brindale v 2.5");
  // A plain request afterwards must not add a second reminder manager.
  Route({Request::ReminderManager});
  ASSERT_EQ(Shown<ReminderManagerWindow>().size(), 1);
  EXPECT_EQ(Shown<ReminderManagerWindow>().size(), 1);
}

}  // namespace
}  // namespace brindale::app
