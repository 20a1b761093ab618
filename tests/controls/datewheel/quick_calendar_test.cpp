// The quick calendar driven offscreen: its lists, SetDate, "Go To Today!",
// a press on a day, and the guard that keeps list filling from moving the
// grid.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "controls/datewheel/month_grid.h"
#include "controls/datewheel/quick_calendar.h"
#include "core/util/clock.h"
#include "support/widget_mouse.h"

namespace brindale::datewheel {
namespace {

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramClock(&clock_); }
  void TearDown() override { SetProgramClock(nullptr); }

  // Where the grid draws `day` of the month it shows.
  static QPoint CellOf(MonthGrid* grid, int day) {
    auto* view = grid->findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = view->model();
    // Row 0 holds the day names; a day number shows once in rows 1..6
    // between the month's first and last day.
    for (int row = 1; row < model->rowCount(); ++row)
      for (int col = 0; col < model->columnCount(); ++col) {
        const QModelIndex index = model->index(row, col);
        const bool inMonth = !(row == 1 && model->data(index).toInt() > 20) &&
                             !(row >= 5 && model->data(index).toInt() < 15);
        if (inMonth && model->data(index).toInt() == day) return view->visualRect(index).center();
      }
    ADD_FAILURE() << "day " << day << " not shown";
    return {};
  }

  FixedClock clock_{QDateTime(QDate(2024, 7, 9), QTime(10, 0))};
};

TEST_F(PickerTest, ListsHoldTheMonthsAndTheYears1900To2100) {
  QuickCalendar picker;
  QComboBox* years = picker.YearList();
  ASSERT_EQ(years->count(), 201);
  EXPECT_EQ(years->itemText(0), "1900");
  EXPECT_EQ(years->itemText(200), "2100");
  EXPECT_FALSE(years->isEditable());
  QComboBox* months = picker.MonthList();
  ASSERT_EQ(months->count(), 12);
  EXPECT_EQ(months->itemText(0), "January");
  EXPECT_EQ(months->itemText(11), "December");
  // Created on today's month and year.
  EXPECT_EQ(months->currentText(), "July");
  EXPECT_EQ(years->currentText(), "2024");
  EXPECT_EQ(picker.GetDate(), QDate(2024, 7, 9));
  EXPECT_EQ(picker.Cal()->Tag(), "");
}

TEST_F(PickerTest, SetDateShowsMonthYearAndTheDay) {
  QuickCalendar picker;
  struct Row {
    QDate date;
    const char* month;
    const char* year;
  };
  const Row rows[] = {{QDate(2005, 3, 15), "March", "2005"},
                      {QDate(1900, 1, 1), "January", "1900"},
                      {QDate(2100, 12, 31), "December", "2100"},
                      {QDate(2024, 2, 29), "February", "2024"}};
  for (const Row& row : rows) {
    picker.SetDate(row.date);
    EXPECT_EQ(picker.MonthList()->currentText(), row.month);
    EXPECT_EQ(picker.YearList()->currentText(), row.year);
    EXPECT_EQ(picker.GetDate(), row.date);
    EXPECT_EQ(picker.Cal()->yearShown(), row.date.year());
    EXPECT_EQ(picker.Cal()->monthShown(), row.date.month());
  }
}

TEST_F(PickerTest, ChoosingInAListMovesTheGridToTheFirst) {
  QuickCalendar picker;
  picker.SetDate(QDate(2012, 2, 20));
  picker.YearList()->setCurrentIndex(picker.YearList()->findText("2100"));
  EXPECT_EQ(picker.GetDate(), QDate(2100, 2, 1));
  picker.MonthList()->setCurrentIndex(10);
  EXPECT_EQ(picker.GetDate(), QDate(2100, 11, 1));
}

TEST_F(PickerTest, WhileTaggedLoadTheListsDoNotMoveTheGrid) {
  QuickCalendar picker;
  picker.SetDate(QDate(2012, 2, 20));
  picker.Cal()->SetTag("Load");
  picker.MonthList()->setCurrentIndex(5);
  picker.YearList()->setCurrentIndex(0);
  EXPECT_EQ(picker.GetDate(), QDate(2012, 2, 20));
}

TEST_F(PickerTest, GoToTodayShowsTodayEverywhere) {
  QuickCalendar picker;
  picker.SetDate(QDate(1999, 12, 31));
  clock_.Set(QDateTime(QDate(2031, 4, 18), QTime(8, 0)));
  test::Click(picker.TodayLink(), QPoint(3, 3));
  EXPECT_EQ(picker.MonthList()->currentText(), "April");
  EXPECT_EQ(picker.YearList()->currentText(), "2031");
  EXPECT_EQ(picker.GetDate(), QDate(2031, 4, 18));
}

TEST_F(PickerTest, APressOnADayPicksItAndReportsClick) {
  QuickCalendar picker;
  picker.resize(327, 256);
  picker.show();
  picker.SetDate(QDate(2005, 3, 1));
  int clicks = 0, doubles = 0;
  QDate seen;
  QObject::connect(&picker, &QuickCalendar::Click, [&] {
    ++clicks;
    seen = picker.GetDate();
  });
  QObject::connect(&picker, &QuickCalendar::DblClick, [&] { ++doubles; });

  QWidget* days = picker.Cal()->DayArea();
  test::Press(days, CellOf(picker.Cal(), 17));
  EXPECT_EQ(clicks, 1);  // on the press, before any release
  EXPECT_EQ(seen, QDate(2005, 3, 17));
  test::Release(days, CellOf(picker.Cal(), 17));
  EXPECT_EQ(clicks, 1);

  test::DoubleClick(days, CellOf(picker.Cal(), 22));
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(picker.GetDate(), QDate(2005, 3, 22));
  // A day picked in the grid does not move the lists.
  EXPECT_EQ(picker.MonthList()->currentText(), "March");
}

TEST_F(PickerTest, ResizingKeepsTheListsAtTheRightEdge) {
  QuickCalendar picker;
  picker.resize(420, 300);
  picker.show();
  QComboBox* year = picker.YearList();
  QComboBox* month = picker.MonthList();
  EXPECT_EQ(year->geometry().right() + 1, 420 - 8);
  EXPECT_EQ(month->geometry().right() + 1, year->x() - 8);
  EXPECT_EQ(picker.Cal()->geometry(), QRect(0, 40, 420, 260));
  EXPECT_EQ(picker.findChild<QFrame*>("Line1")->width(), 420);
  EXPECT_EQ(picker.findChild<QWidget*>("picCal")->size(), QSize(420, 300));
}

TEST_F(PickerTest, PropertiesAreStoredAndReported) {
  QuickCalendar picker;
  QStringList changed;
  QObject::connect(&picker, &QuickCalendar::PropertyChanged, [&](const QString& name) { changed << name; });
  picker.SetBackColor(255);
  picker.SetEnabled(true);
  picker.SetBorderStyle(1);
  EXPECT_EQ(picker.BackColor(), 255);
  EXPECT_TRUE(picker.Enabled());
  EXPECT_EQ(picker.BorderStyle(), 1);
  EXPECT_EQ(changed, QStringList({"BackColor", "Enabled", "BorderStyle"}));
  EXPECT_TRUE(picker.isEnabled());  // stored only: the picker still works
}

}  // namespace
}  // namespace brindale::datewheel
