// The quick calendar driven offscreen: its lists, SetDate, "Go To Today!"
// and a press on a day.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <functional>

#include "controls/datewheel/date_popup.h"
#include "controls/datewheel/month_grid.h"
#include "controls/datewheel/quick_calendar.h"
#include "core/util/clock.h"
#include "support/peer_support.h"
#include "support/widget_mouse.h"

namespace brindale::datewheel {
namespace {

// Makes the fixed clock the program clock, so the picker's today comes from clock_; TearDown
// restores null.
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
        // Row 1 can start with the previous month's tail, and rows 5 and 6 can end with the next
        // month's head. In row 1 a number above 20, such as 28, is skipped; in rows 5 and 6 a
        // number below 15, such as 2, is skipped.
        const bool inMonth =
            !(row == 1 && model->data(index).toInt() > 20) && !(row >= 5 && model->data(index).toInt() < 15);
        if (inMonth && model->data(index).toInt() == day) return view->visualRect(index).center();
      }
    // A non-fatal failure; the caller gets a null point.
    ADD_FAILURE() << "day " << day << " not shown";
    return {};
  }

  // Picks the entry in the list's pop-up as the user would (moving to it and
  // pressing Enter), even when the list already shows it.
  static void Choose(QComboBox* list, const QString& text) {
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    // Opened even when the entry is already current, so the choice always goes through the pop-up
    // as a user's would.
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    // A closed pop-up shows that Enter accepted the entry.
    ASSERT_FALSE(view->isVisible());
  }

  FixedClock clock_{QDateTime(QDate(2024, 7, 9), QTime(10, 0))};
};

TEST_F(PickerTest, ListsHoldTheMonthsAndTheYears1900To2100) {
  QuickCalendar picker;
  QComboBox* years = picker.YearList();
  // 1900 to 2100 inclusive is 2100 - 1900 + 1 = 201 entries.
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
}

TEST_F(PickerTest, SetDateShowsMonthYearAndTheDay) {
  QuickCalendar picker;
  struct Row {
    QDate date;
    const char* month;
    const char* year;
  };
  // The rows cover both ends of the year list and a leap day.
  const Row rows[] = {{QDate(2005, 3, 15), "March", "2005"},
                      {QDate(1900, 1, 1), "January", "1900"},
                      {QDate(2100, 12, 31), "December", "2100"},
                      {QDate(2024, 2, 29), "February", "2024"}};
  for (const Row& row : rows) {
    picker.SetDate(row.date);
    EXPECT_EQ(picker.MonthList()->currentText(), row.month);
    EXPECT_EQ(picker.YearList()->currentText(), row.year);
    EXPECT_EQ(picker.GetDate(), row.date);
    EXPECT_EQ(picker.Grid()->yearShown(), row.date.year());
    EXPECT_EQ(picker.Grid()->monthShown(), row.date.month());
  }
}

TEST_F(PickerTest, ChoosingInAListMovesTheGridToTheFirst) {
  QuickCalendar picker;
  picker.show();
  picker.SetDate(QDate(2012, 2, 20));
  // Choosing a year keeps the shown month and moves to its first day; choosing a month then keeps
  // the new year.
  Choose(picker.YearList(), "2100");
  EXPECT_EQ(picker.GetDate(), QDate(2100, 2, 1));
  Choose(picker.MonthList(), "November");
  EXPECT_EQ(picker.GetDate(), QDate(2100, 11, 1));
}

TEST_F(PickerTest, ChoosingTheShownMonthOrYearAgainStillMovesTheGrid) {
  QuickCalendar picker;
  picker.show();
  picker.SetDate(QDate(2005, 3, 15));
  // Moving only the grid leaves the lists showing March, so choosing March again must still move
  // the grid back. A mere change of selection would not fire here.
  picker.Grid()->ShowDate(QDate(2005, 4, 2));  // the lists stay on March 2005
  Choose(picker.MonthList(), "March");
  EXPECT_EQ(picker.GetDate(), QDate(2005, 3, 1));
  picker.Grid()->ShowDate(QDate(2005, 4, 2));
  Choose(picker.YearList(), "2005");
  EXPECT_EQ(picker.GetDate(), QDate(2005, 3, 1));
}

// By the mouse, by Space once Tab has reached it, and by a screen reader's press
// action, which finds a push button named by its text.
TEST_F(PickerTest, GoToTodayShowsTodayEverywhere) {
  // Three ways to press the link, each given the link widget.
  const std::pair<const char*, std::function<void(QAbstractButton*)>> ways[] = {
      {"mouse", [](QAbstractButton* link) { test::Click(link, QPoint(3, 3)); }},
      {"keyboard",
       [](QAbstractButton* link) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
         QCoreApplication::sendEvent(link, &press);
         QCoreApplication::sendEvent(link, &release);
       }},
      {"screen reader",
       [](QAbstractButton* link) {
         QAccessibleInterface* button = QAccessible::queryAccessibleInterface(link);
         // A failing ASSERT in this lambda returns only from the lambda.
         ASSERT_EQ(button->role(), QAccessible::Button);
         ASSERT_EQ(button->text(QAccessible::Name), "Go To Today!");
         ASSERT_TRUE(button->state().focusable);
         button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
       }},
  };
  for (const auto& [way, press] : ways) {
    SCOPED_TRACE(way);
    QuickCalendar picker;
    picker.show();
    picker.SetDate(QDate(1999, 12, 31));
    // Set after SetDate, so today differs from the shown date and the press must move both.
    clock_.Set(QDateTime(QDate(2031, 4, 18), QTime(8, 0)));
    // The link must take Tab focus for the keyboard way to be reachable.
    EXPECT_TRUE(picker.TodayLink()->focusPolicy() & Qt::TabFocus);
    press(picker.TodayLink());
    // A reader's press is animated: the click comes a moment later.
    test::SpinEventsUntil([&picker] { return picker.GetDate() == QDate(2031, 4, 18); });
    EXPECT_EQ(picker.MonthList()->currentText(), "April");
    EXPECT_EQ(picker.YearList()->currentText(), "2031");
    EXPECT_EQ(picker.GetDate(), QDate(2031, 4, 18));
    // Restores the clock for the next way.
    clock_.Set(QDateTime(QDate(2024, 7, 9), QTime(10, 0)));
  }
}

TEST_F(PickerTest, APressOnADayPicksItAndReportsClick) {
  QuickCalendar picker;
  // A fixed size gives the grid known cell positions.
  picker.resize(327, 256);
  picker.show();
  picker.SetDate(QDate(2005, 3, 1));
  int clicks = 0, doubles = 0;
  QDate seen;
  QObject::connect(&picker, &QuickCalendar::DayClicked, [&] {
    ++clicks;
    // The date is read inside the handler, so it shows what the picker held when the click was
    // reported.
    seen = picker.GetDate();
  });
  QObject::connect(&picker, &QuickCalendar::DayDoubleClicked, [&] { ++doubles; });

  QWidget* days = picker.Grid()->DayArea();
  test::Press(days, CellOf(picker.Grid(), 17));
  EXPECT_EQ(clicks, 1);  // on the press, before any release
  EXPECT_EQ(seen, QDate(2005, 3, 17));
  // The release adds no second click.
  test::Release(days, CellOf(picker.Grid(), 17));
  EXPECT_EQ(clicks, 1);

  // A double-click also picks the day it lands on.
  test::DoubleClick(days, CellOf(picker.Grid(), 22));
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
  // geometry().right() is the last pixel inside, hence + 1. The year list ends 8 pixels from the
  // right edge, and the month list ends 8 pixels before the year list.
  EXPECT_EQ(year->geometry().right() + 1, 420 - 8);
  EXPECT_EQ(month->geometry().right() + 1, year->x() - 8);
  // The grid starts at y 40 and fills the rest: 300 - 40 = 260.
  EXPECT_EQ(picker.Grid()->geometry(), QRect(0, 40, 420, 260));
  EXPECT_EQ(picker.findChild<QFrame*>("separator")->width(), 420);
  EXPECT_EQ(picker.findChild<QWidget*>("background")->size(), QSize(420, 300));
}

}  // namespace
}  // namespace brindale::datewheel

namespace brindale::datewheel {
namespace {

TEST(DatePopup, OpensUnderItsButtonInsideTheWindowWithABorderAndShadow) {
  QWidget body;
  body.resize(500, 300);
  auto* button = new QWidget(&body);
  button->setGeometry(20, 40, 80, 24);
  auto* corner = new QWidget(&body);
  corner->setGeometry(440, 260, 50, 30);
  DatePopup picker(&body);
  body.show();
  EXPECT_EQ(picker.objectName(), "datePicker");
  EXPECT_EQ(picker.size(), DatePopup::kSize);
  // The popup stays hidden until ShowUnder.
  EXPECT_FALSE(picker.isVisible());

  picker.ShowUnder(*button);
  EXPECT_TRUE(picker.isVisible());
  // Directly under the button: x 20, and y 40 + 24 = 64.
  EXPECT_EQ(picker.pos(), QPoint(20, 64));
  picker.ShowUnder(*corner);  // kept inside the window
  // Under the corner widget it would overflow, so it is moved to end at the window's last pixel,
  // 499 by 299.
  EXPECT_EQ(picker.geometry().bottomRight(), QPoint(499, 299));

  const QColor background = picker.palette().color(QPalette::Base);
  EXPECT_LT(picker.BorderColor().value(), background.value());
  // darker(125) divides the background's value by 1.25, which is why the border's value is lower.
  EXPECT_EQ(picker.BorderColor(), background.darker(125));
  // The leftmost pixel column is the border.
  EXPECT_EQ(picker.grab().toImage().pixelColor(0, 100), picker.BorderColor());
  EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect*>(picker.graphicsEffect()), nullptr);
}

}  // namespace
}  // namespace brindale::datewheel
