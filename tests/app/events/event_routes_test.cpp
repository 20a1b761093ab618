/*
 * Routes view requests through a month-view session fixture and checks which windows open and
 * whether the month view redraws. Editors collects the event editors shown among top-level
 * widgets, since the tests reach routed editors only that way. MonthShows activates the month
 * presenter before scanning its model's regions by kind and by tooltip or key, so changes saved
 * since the last activation can be seen.
 */
#include <QLineEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/events/event_editor_window.h"
#include "app/events/holiday_manager_window.h"
#include "app/history/today_in_history_window.h"
#include "app/monthview/month_window.h"
#include "app/session/month_view_factory.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "core/calendar/day_items.h"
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

// Ann's month view with the program's routes.
class EventRoutesTest : public test::MonthViewSession {
 protected:
  // Only visible editors count, so a closed editor that still exists is left out.
  std::vector<EventEditorWindow*> Editors() const {
    std::vector<EventEditorWindow*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<EventEditorWindow*>(w); e && e->isVisible()) shown.push_back(e);
    return shown;
  }
  // A region of the kind whose tip or key (an event's EventID) is `what`,
  // once the month view has come back to the front.
  bool MonthShows(const QString& kind, const QString& what) {
    // Called before the model is read, so the regions are those after activation.
    month->Presenter().Activated();
    for (const calendar::Clickable& r : month->Presenter().Model()->regions)
      if (r.kind == kind && (r.tooltip == what || r.key == what)) return true;
    return false;
  }
};

TEST_F(EventRoutesTest, EachRequestOpensAnEditorOfItsOwnAndSavingRedrawsTheMonth) {
  // A request with a date opens an editor on that date; the one without a date opens on a
  // different day, so the sorted list below has two distinct dates.
  Route({Request::NewEvent, QDate(2004, 3, 20)});
  Route({Request::NewEvent});
  const auto editors = Editors();
  ASSERT_EQ(editors.size(), 2u);
  QStringList dates;
  for (EventEditorWindow* e : editors) dates << Child<QLabel>(*e, "lblDate")->text();
  // Sorted because the order of top-level widgets is not fixed.
  dates.sort();
  EXPECT_EQ(dates, QStringList({"03/02/2004", "03/20/2004"}));

  EventEditorWindow* editor = editors[0];
  test::Type(*editor, "txtSubject", "Dentist");
  // Typing alone doesn't mark the month; only the save does.
  EXPECT_FALSE(month->NeedsRefreshed());
  ClickButton(*editor, "cmdSave");
  EXPECT_TRUE(month->NeedsRefreshed());
  const int id = Db().Scalar("SELECT EventID FROM tblEvents WHERE description = 'Dentist'")->toInt();
  EXPECT_TRUE(MonthShows(calendar::region_kind::kEvent, QString::number(id)));

  // Editing the saved event opens a second editor, and the wait lets the event loop show it.
  Route({Request::EditEvent, {}, id});
  ASSERT_TRUE(test::SpinEventsUntil([this] { return Editors().size() == 2; }));
  // An unknown id brings one "No current record." message and no third editor.
  Route({Request::EditEvent, {}, 987654});
  ASSERT_EQ(bench.messages.asked().size(), 1);
  EXPECT_EQ(bench.messages.asked()[0].text, "No current record.");
  EXPECT_EQ(Editors().size(), 2u);
}

TEST_F(EventRoutesTest, HolidaysHiddenInTheManagerLeaveTheMonth) {
  // Puts the holiday on the calendar first, so its removal can be seen.
  ASSERT_TRUE(
      Db().Execute("UPDATE tblEvents SET showoncalendar = 1 WHERE description = ?", {"St. Patrick's Day"}).ok());
  ASSERT_TRUE(MonthShows(calendar::region_kind::kHoliday, "St. Patrick's Day"));
  // Registered before the route because the manager appears during it; every row with the name is
  // unchecked, then saved.
  test::WhenShown<HolidayManagerWindow>([](HolidayManagerWindow& manager) {
    QAbstractItemModel* list = Child<QTreeView>(manager, "lstHolidays")->model();
    for (const QModelIndex& row :
         list->match(list->index(0, 0), Qt::DisplayRole, "St. Patrick's Day", -1, Qt::MatchExactly))
      list->setData(row, Qt::Unchecked, Qt::CheckStateRole);
    ClickButton(manager, "cmdSave");
  });
  Route({Request::HolidayManager});
  // The save marks the month for refresh, and after activation the holiday region is gone.
  EXPECT_TRUE(month->NeedsRefreshed());
  EXPECT_FALSE(MonthShows(calendar::region_kind::kHoliday, "St. Patrick's Day"));
}

}  // namespace
}  // namespace brindale::app
