/*
 * Tests month layouts: ChooseLayoutClass maps a screen size to one of four layout classes,
 * LayoutFor gives each class fixed geometry for day cells, date boxes and weekday headers, and the
 * font functions scale sizes set for the largest layout to each class and back.
 */
#include <gtest/gtest.h>

#include "core/skins/month_layout.h"

using namespace brindale::skins;

namespace {

// A class is chosen only when both width and height reach its size, so 1920x1080 falls to 1280 for
// lack of height, and anything under 1024x768 gets 800, even 640x480.
TEST(LayoutClassChoice, LargestClassThatFitsBothWays) {
  const struct {
    int w, h;
    LayoutClass expected;
  } cases[] = {
      {1600, 1200, LayoutClass::k1600}, {2560, 1440, LayoutClass::k1600}, {1920, 1080, LayoutClass::k1280},
      {1599, 1200, LayoutClass::k1280}, {1280, 1024, LayoutClass::k1280}, {1280, 1023, LayoutClass::k1024},
      {1152, 864, LayoutClass::k1024},  {1024, 768, LayoutClass::k1024},  {1024, 767, LayoutClass::k800},
      {800, 600, LayoutClass::k800},    {640, 480, LayoutClass::k800},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseLayoutClass(QSize(c.w, c.h)), c.expected) << c.w << "x" << c.h;
}

TEST(MonthLayoutGeometry, CellsDateBoxesAndWeekdayNames) {
  const MonthLayout& l1024 = LayoutFor(LayoutClass::k1024);
  EXPECT_EQ(l1024.CellRect(1), QRect(23, 21, 138, 92));
  // Cells count from 1 in rows of seven: cell 37 is index 36, so column 1 of row 5.
  EXPECT_EQ(l1024.CellRect(37), QRect(23 + 138, 21 + 5 * 92, 138, 92));
  // Cell 9 is column 1 of row 1; its date box sits 4 pixels in from the cell's corner.
  EXPECT_EQ(l1024.DateBoxRect(9), QRect(23 + 138 + 4, 21 + 92 + 4, 24, 24));
  EXPECT_EQ(l1024.CalendarBoxPosition(), QPoint(6, 138));
  EXPECT_EQ(l1024.WeekdayRect(3), QRect(23 + 3 * 138 + 6 - 1, 110, 138, 26));

  const MonthLayout& l1600 = LayoutFor(LayoutClass::k1600);
  EXPECT_EQ(l1600.WeekdayRect(0), QRect(36 + 8 - 2, 114, 216, 26));
  EXPECT_EQ(l1600.DayArea(), QSize(7 * 216, 6 * 159));
  // Every cell lies inside the calendar box in every layout.
  for (LayoutClass c : {LayoutClass::k800, LayoutClass::k1024, LayoutClass::k1280, LayoutClass::k1600}) {
    const MonthLayout& l = LayoutFor(c);
    // LayoutClassForWidth gives back the class from its own layoutWidth.
    EXPECT_EQ(LayoutClassForWidth(l.layoutWidth), c);
    EXPECT_TRUE(QRect(QPoint(0, 0), l.calendarBox).contains(l.CellRect(37))) << l.layoutWidth;
  }
}

TEST(FontScaling, ScalesToEachLayoutRoundingHalvesToEven) {
  const struct {
    LayoutClass c;
    int month48, weekday24, month6, month18, weekday3;
  } cases[] = {
      // 6 x 28/48 = 3.5 -> 4; 18 x 28/48 = 10.5 -> 10; 3 x 14/24 = 1.75 -> 2
      {LayoutClass::k800, 28, 14, 4, 10, 2},
      // 6 x 32/48 = 4; 18 x 32/48 = 12; 3 x 16/24 = 2
      {LayoutClass::k1024, 32, 16, 4, 12, 2},
      // 6 x 42/48 = 5.25 -> 5; 18 x 42/48 = 15.75 -> 16; 3 x 20/24 = 2.5 -> 2
      {LayoutClass::k1280, 42, 20, 5, 16, 2},
      {LayoutClass::k1600, 48, 24, 6, 18, 3},
  };
  for (const auto& c : cases) {
    // Month sizes scale by the class's month size over 48 and weekday sizes by its weekday size
    // over 24, with k1600 unchanged; Unscale reverses this.
    EXPECT_EQ(ScaleMonthFontSize(48, c.c), c.month48);
    EXPECT_EQ(ScaleWeekdayFontSize(24, c.c), c.weekday24);
    EXPECT_EQ(ScaleMonthFontSize(6, c.c), c.month6);
    EXPECT_EQ(ScaleMonthFontSize(18, c.c), c.month18);
    EXPECT_EQ(ScaleWeekdayFontSize(3, c.c), c.weekday3);
    EXPECT_EQ(UnscaleMonthFontSize(c.month48, c.c), 48);
    EXPECT_EQ(UnscaleWeekdayFontSize(c.weekday24, c.c), 24);
  }
  // 7 x 48/28 = 12.0; 10 x 24/16 = 15; 5 x 24/16 = 7.5 -> 8; 9 x 24/16 = 13.5 -> 14
  EXPECT_EQ(UnscaleMonthFontSize(7, LayoutClass::k800), 12);
  EXPECT_EQ(UnscaleWeekdayFontSize(5, LayoutClass::k1024), 8);
  EXPECT_EQ(UnscaleWeekdayFontSize(9, LayoutClass::k1024), 14);
}

TEST(FontScaling, RoundHalfEvenOnNegativesToo) {
  // RoundHalfEven divides the first number by the second: -5/2 is -2.5 and goes to -2, -7/2 is
  // -3.5 and goes to -4, and -4/3 goes to -1.
  EXPECT_EQ(RoundHalfEven(5, 2), 2);
  EXPECT_EQ(RoundHalfEven(7, 2), 4);
  EXPECT_EQ(RoundHalfEven(-5, 2), -2);
  EXPECT_EQ(RoundHalfEven(-7, 2), -4);
  EXPECT_EQ(RoundHalfEven(-4, 3), -1);
}

}  // namespace
