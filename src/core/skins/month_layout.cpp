/*
 * Holds the fixed geometry of the four month view layouts and derives pixel positions, the layout
 * choice and scaled font sizes from it. LayoutFor indexes kLayouts by the LayoutClass value, so
 * rows must stay in enum order; the MonthLayout methods then compute cells, date boxes and weekday
 * headers from a row's fields. Twips become pixels and fonts move between layouts through
 * RoundHalfEven.
 */
#include "core/skins/month_layout.h"

#include <cstdlib>

namespace brindale::skins {
namespace {

constexpr int kTwipsPerPixel = 15;

// Each row follows the field order of MonthLayout by aggregate initialisation, so adding or moving
// a field shifts every value after it.
const MonthLayout kLayouts[] = {
    {LayoutClass::k800,
     800,
     600,
     {785, 454},
     {107, 71},
     {18, 14},
     {21, 21},
     3,
     8,
     {120, 1645},
     {240, 750, 570, 570},
     {0, 50, 800, 35},
     90,
     24,
     4,
     3,
     {26, 6},
     5,
     -19,
     -21,
     -6},
    {LayoutClass::k1024,
     1024,
     768,
     {1012, 594},
     {138, 92},
     {23, 21},
     {24, 24},
     4,
     8,
     {90, 2065},
     {150, 795, 750, 750},
     {0, 47, 1024, 54},
     110,
     26,
     5,
     3,
     {33, 9},
     6,
     -21,
     -21,
     -3},
    {LayoutClass::k1280,
     1280,
     1024,
     {1264, 846},
     {173, 131},
     {27, 30},
     {30, 30},
     5,
     10,
     {120, 2100},
     {240, 54 * kTwipsPerPixel, 735, 735},
     {0, 54, 1280, 49},
     111,
     31,
     6,
     5,
     {42, 12},
     5,
     -23,
     -25,
     -4},
    {LayoutClass::k1600,
     1600,
     1200,
     {1584, 1026},
     {216, 159},
     {36, 36},
     {30, 30},
     6,
     10,
     {120, 2100},
     {240, 975, 750, 750},
     {0, 48, 1600, 62},
     114,
     26,
     8,
     7,
     {42, 13},
     7,
     -25,
     -25,
     -3},
};

// Month and weekday sizes per layout, as fractions of the 1600 size.
struct FontRatio {
  int month;    // of 48
  int weekday;  // of 24
};
// k1600 falls through to the full 48 and 24, so scaling at that layout leaves sizes unchanged.
FontRatio RatioFor(LayoutClass c) {
  switch (c) {
    case LayoutClass::k800:
      return {28, 14};
    case LayoutClass::k1024:
      return {32, 16};
    case LayoutClass::k1280:
      return {42, 20};
    case LayoutClass::k1600:
      break;
  }
  return {48, 24};
}

}  // namespace

// Example: 1645 twips is 109 remainder 10; twice 10 exceeds 15, so 110 pixels.
int TwipsToPixels(int twips) { return int(RoundHalfEven(twips, kTwipsPerPixel)); }

QRect TwipsToPixels(const QRect& twips) {
  return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
          TwipsToPixels(twips.height())};
}

long long RoundHalfEven(long long numerator, long long denominator) {
  // The sign moves to the numerator so the division below always has a positive divisor.
  if (denominator < 0) numerator = -numerator, denominator = -denominator;
  long long q = numerator / denominator;
  long long r = numerator % denominator;
  if (r < 0) r += denominator, q -= 1;  // floor division
  const long long twice = 2 * r;
  // Exact halves go to the even quotient: 5/2 has q 2 and stays 2, while 7/2 has q 3 and becomes
  // 4.
  if (twice > denominator || (twice == denominator && (q & 1))) q += 1;
  return q;
}

QPoint MonthLayout::CalendarBoxPosition() const {
  return {TwipsToPixels(calendarBoxTwips.x()), TwipsToPixels(calendarBoxTwips.y())};
}

QRect MonthLayout::CellRect(int n) const {
  // n counts from 1 in rows of seven: n = 8 gives row 1, column 0.
  const int row = (n - 1) / 7;
  const int column = (n - 1) % 7;
  return {firstCell.x() + column * cell.width(), firstCell.y() + row * cell.height(), cell.width(), cell.height()};
}

QRect MonthLayout::DateBoxRect(int n) const {
  const QRect c = CellRect(n);
  return {c.x() + dateBoxOffset, c.y() + dateBoxOffset, dateBox.width(), dateBox.height()};
}

QRect MonthLayout::WeekdayRect(int column) const {
  // Headers sit on the frame surface, so the calendar box's window x is added; the two larger
  // layouts shift them two pixels left, the others one.
  const int shift = (layoutClass == LayoutClass::k1280 || layoutClass == LayoutClass::k1600) ? 2 : 1;
  const int x = firstCell.x() + column * cell.width() + CalendarBoxPosition().x() - shift;
  return {x, weekdayTop, cell.width(), weekdayHeight};
}

QSize MonthLayout::DayArea() const { return {7 * cell.width(), 6 * cell.height()}; }

const MonthLayout& LayoutFor(LayoutClass layoutClass) { return kLayouts[int(layoutClass)]; }

// A width between classes takes the next smaller one: 1100 gives k1024.
LayoutClass LayoutClassForWidth(int layoutWidth) {
  if (layoutWidth >= 1600) return LayoutClass::k1600;
  if (layoutWidth >= 1280) return LayoutClass::k1280;
  if (layoutWidth >= 1024) return LayoutClass::k1024;
  return LayoutClass::k800;
}

LayoutClass ChooseLayoutClass(QSize screen) {
  // Tried from largest down: a 1280 by 800 screen fails k1280's height of 1024 and gets k1024.
  for (LayoutClass c : {LayoutClass::k1600, LayoutClass::k1280, LayoutClass::k1024}) {
    const MonthLayout& l = LayoutFor(c);
    if (screen.width() >= l.layoutWidth && screen.height() >= l.layoutHeight) return c;
  }
  return LayoutClass::k800;
}

// The 1LL product keeps size times ratio in 64 bits before dividing; size 48 at k800 gives 48 * 28
// / 48 = 28.
int ScaleMonthFontSize(int size, LayoutClass c) { return int(RoundHalfEven(1LL * size * RatioFor(c).month, 48)); }
int ScaleWeekdayFontSize(int size, LayoutClass c) { return int(RoundHalfEven(1LL * size * RatioFor(c).weekday, 24)); }
int UnscaleMonthFontSize(int size, LayoutClass c) { return int(RoundHalfEven(1LL * size * 48, RatioFor(c).month)); }
int UnscaleWeekdayFontSize(int size, LayoutClass c) { return int(RoundHalfEven(1LL * size * 24, RatioFor(c).weekday)); }

}  // namespace brindale::skins
