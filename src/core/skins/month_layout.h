#pragma once
// The four screen layouts of the month view and every position and size
// that depends on them. Pixels unless a name says twips (15 twips a pixel).
#include <QPoint>
#include <QRect>
#include <QSize>

namespace brindale::skins {

enum class LayoutClass { k800, k1024, k1280, k1600 };

struct MonthLayout {
  LayoutClass layoutClass;
  int layoutWidth;
  int layoutHeight;
  QSize calendarBox;  // picCal
  QSize cell;
  QPoint firstCell;  // on the calendar box
  QSize dateBox;
  int dateBoxOffset;  // x and y inside its cell
  int dayNumberFontSize;
  QPoint calendarBoxTwips;  // on the month view window
  QRect quickJumpTwips;     // picQCal
  QRect monthTitle;         // on the frame surface
  int weekdayTop;
  int weekdayHeight;
  // What the month view places on each cell.
  int maxDayIcons;
  int maxDayLabels;
  QPoint firstSpecialIcon;     // from the cell's Left, Top
  int statusOffsetX;           // status icons and labels, from Left
  int statusOffsetFromBottom;  // status and holiday icons, from Top + Height
  int holidayOffsetFromRight;  // first holiday icon, from Left + Width
  int labelOffset;             // first label line: Top + font + date box + this

  QPoint CalendarBoxPosition() const;   // pixels on the window
  QRect CellRect(int n) const;          // n = 1..37, on the calendar box
  QRect DateBoxRect(int n) const;       // on the calendar box
  QRect WeekdayRect(int column) const;  // 0 = Sunday, on the frame surface
  QSize DayArea() const;                // 7 cell widths by 6 cell heights
};

inline constexpr int kMonthCellCount = 37;

const MonthLayout& LayoutFor(LayoutClass layoutClass);
LayoutClass LayoutClassForWidth(int layoutWidth);  // 1600, 1280, 1024, else 800

// The largest layout whose width and height both fit the screen.
LayoutClass ChooseLayoutClass(QSize screen);

// Font sizes of the skin are kept at the 1600 scale; these convert to and
// from the given layout, rounding halves to even.
int ScaleMonthFontSize(int size, LayoutClass layoutClass);
int ScaleWeekdayFontSize(int size, LayoutClass layoutClass);
int UnscaleMonthFontSize(int size, LayoutClass layoutClass);
int UnscaleWeekdayFontSize(int size, LayoutClass layoutClass);

// Window positions are given in twips, 15 to the pixel; halves round to even.
int TwipsToPixels(int twips);
QRect TwipsToPixels(const QRect& twips);

// numerator / denominator rounded to the nearest integer, halves to even.
long long RoundHalfEven(long long numerator, long long denominator);

}  // namespace brindale::skins
