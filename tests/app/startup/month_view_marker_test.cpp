/*
 * Checks that ShowMarkedMonthView finds the window whose hidden line edit holds the marker text,
 * restores it from minimized, and returns false when no such window exists.
 */
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/startup/month_view_marker.h"

namespace brindale::app {
namespace {

TEST(MonthViewMarker, FindsTheWindowHoldingTheHiddenMarker) {
  EXPECT_FALSE(ShowMarkedMonthView());
  QWidget monthView;
  auto* marker = new QLineEdit(&monthView);
  marker->setText(QStringLiteral("QHBrindale"));
  marker->hide();
  monthView.showMinimized();
  EXPECT_TRUE(ShowMarkedMonthView());
  EXPECT_FALSE(monthView.isMinimized());
  EXPECT_TRUE(monthView.isVisible());
}

}  // namespace
}  // namespace brindale::app
