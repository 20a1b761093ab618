/*
 * Drives the month view's routing for the mileage, area-code and expense tracker utilities, and
 * checks that each request shows its window. A second tracker request must return the same window.
 * An expense saved from that tracker's Add button must appear in the tracker's list and
 * year-to-date label, with no repopulate call made by the test.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/areacodes/area_code_window.h"
#include "app/expenses/expense_tracker_window.h"
#include "app/expenses/expense_window.h"
#include "app/mileage/mileage_window.h"
#include "core/monthview/window_availability.h"
#include "support/month_view_session.h"

namespace brindale::app {
namespace {

using monthview::Request;
using test::Child;
using test::ClickButton;
using test::ShownWindow;

class LedgerRoutesTest : public test::MonthViewSession {};

TEST_F(LedgerRoutesTest, TheUtilitiesOpenTheirWindowsOnceAndAnEntrySavedFillsTheTrackerAgain) {
  // No window may be pending before routing starts, so each ShownWindow lookup below reflects only
  // the Route call just made.
  for (Request r : {Request::ExpenseTracker, Request::MileageCalculator, Request::AreaCodes})
    EXPECT_FALSE(monthview::WindowPending(r));
  Route({Request::MileageCalculator});
  EXPECT_TRUE(ShownWindow<MileageWindow>());
  Route({Request::AreaCodes});
  EXPECT_TRUE(ShownWindow<AreaCodeWindow>());

  Route({Request::ExpenseTracker});
  auto* tracker = ShownWindow<ExpenseTrackerWindow>();
  ASSERT_TRUE(tracker);
  Route({Request::ExpenseTracker});
  EXPECT_EQ(ShownWindow<ExpenseTrackerWindow>(), tracker);  // raised, not opened twice
  ClickButton(*tracker, "cmdAdd");
  auto* entry = ShownWindow<ExpenseWindow>();
  ASSERT_TRUE(entry);
  Child<QComboBox>(*entry, "cmbCategory")->setEditText("Dues");
  Child<QComboBox>(*entry, "cmbMethod")->setEditText("Cash");
  test::Type(*entry, "txtAmount", "25");
  ClickButton(*entry, "cmdSave");
  // The tracker refreshes itself on the entry's save, so one row appears, and the typed 25 shows
  // as $25.00 year to date.
  EXPECT_EQ(Child<QTreeView>(*tracker, "lstExpenses")->model()->rowCount(), 1);
  EXPECT_EQ(tracker->YtdText(), "$25.00");
}

}  // namespace
}  // namespace brindale::app
