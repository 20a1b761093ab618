#pragma once
// Ann logged in to her month view on 2 March 2004 (8 AM), with the
// program's routes, for tests of what the views' requests open.
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/history/today_in_history_window.h"
#include "app/monthview/month_window.h"
#include "app/session/month_view_factory.h"
#include "app/session/program_session.h"
#include "app/session/view_request_routes.h"
#include "support/peer_support.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::test {

class MonthViewSession : public ::testing::Test {
 protected:
  void SetUp() override {
    UserAccounts accounts(bench.install.paths(), settings_keys::kDefaultAccountKey, pinned.clock);
    ASSERT_TRUE(accounts.CreateUser({"Ann", "pw", "Pet", "Rex", false}).ok());
    ASSERT_TRUE(session.StartSession("Ann", *accounts.ReadAccount("Ann")).ok());
    if (auto* note = ShownWindow<app::TodayInHistoryWindow>()) ClickButton(*note, "cmdClose");
    ASSERT_TRUE(SpinEventsUntil([this] { return qobject_cast<app::MonthWindow*>(session.monthView()); }));
    month = qobject_cast<app::MonthWindow*>(session.monthView());
  }
  // The session leaves its windows to the program's end; here they go with
  // the test, before the services they use.
  // The windows a test opened go before the month view and the session
  // they read.
  void TearDown() override {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<app::SkinnedWindow*>(w) && w != month.data()) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    delete month.data();
  }
  void Route(const monthview::ViewRequest& request) { routes.Route({session, month, month}, request); }
  storage::Database& Db() { return *session.session().database(); }

  PinnedClock pinned{QDateTime(QDate(2004, 3, 2), QTime(8, 0))};
  WindowBench bench;
  ProgramSettings settings;
  app::ProgramSession session{bench.install.paths(),    settings,      bench.skin,
                              bench.messages,           bench.dialogs, bench.fakes.services(),
                              app::MonthWindowFactory()};
  app::ViewRequestRoutes routes = app::StandardRoutes();
  QPointer<app::MonthWindow> month;
};

}  // namespace brindale::test
