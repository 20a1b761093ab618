/*
 * Turns a MonthLayout into pixel places for the month window's controls. The window size and menu
 * bar come from the layout's width and height, and the calendar box and quick-jump button come
 * from the layout itself. The previous, next and quick-calendar places come from a per-class table
 * in twips, converted by TwipsToPixels.
 */
#include "app/monthview/month_window_places.h"

#include "core/monthview/month_menus.h"

namespace brindale::app {
namespace {

using skins::LayoutClass;
using skins::TwipsToPixels;

// One pixel written in twips, so some heights in the table are given as pixel counts: 54 * kPixel
// is 810 twips.
constexpr int kPixel = 15;  // twips
constexpr int kTaskBarAllowance = 30;
constexpr int kMenuBarTop = 29;
constexpr int kMenuBarMargin = 3;
constexpr QSize kQuickCalendarTwips(4650, 3090);

struct ControlTwips {
  QRect previous;
  QRect next;  // in the 1280 class the left is counted back from the window's width
  QPoint quickCalendar;
};

// Only k800, k1024 and k1280 return from the switch; k1600 and any other value fall through to the
// table after it.
ControlTwips TwipsFor(LayoutClass layoutClass) {
  switch (layoutClass) {
    case LayoutClass::k800:
      return {{2220, 750, 1100, 570}, {8620, 750, 1100, 570}, {360, 990}};
    case LayoutClass::k1024:
      return {{2805, 795, 1480, 730}, {11070, 795, 1480, 730}, {360, 1080}};
    case LayoutClass::k1280:
      // The next button's left of -5175 is a distance back from the window's right edge; PlacesFor
      // resolves it once the window width is known.
      return {{3580, 54 * kPixel, 1545, 735}, {-5175, 54 * kPixel, 1545, 735}, {480, 960}};
    case LayoutClass::k1600:
      break;
  }
  return {{4620, 51 * kPixel, 1665, 61 * kPixel}, {17610, 51 * kPixel, 1665, 61 * kPixel}, {480, 1140}};
}

}  // namespace

MonthWindowPlaces PlacesFor(const skins::MonthLayout& layout) {
  MonthWindowPlaces places;
  // The window is the layout's full width but kTaskBarAllowance pixels shorter than the layout's
  // height.
  places.window = QSize(layout.layoutWidth, layout.layoutHeight - kTaskBarAllowance);
  places.menuBar =
      QRect(kMenuBarMargin, kMenuBarTop, places.window.width() - 2 * kMenuBarMargin, monthview::kMenuBarHeight);
  places.calendarBox = QRect(layout.CalendarBoxPosition(), layout.calendarBox);
  places.quickJumpButton = TwipsToPixels(layout.quickJumpTwips);
  const ControlTwips twips = TwipsFor(layout.layoutClass);
  places.previousButton = TwipsToPixels(twips.previous);
  places.nextButton = TwipsToPixels(twips.next);
  // The test is on the twips, before conversion. A negative left is converted and then added to
  // the window width, which puts the button that far in from the right edge. Non-negative lefts
  // are kept as they are.
  if (twips.next.x() < 0) places.nextButton.moveLeft(places.window.width() + places.nextButton.x());
  places.quickCalendar = TwipsToPixels(QRect(twips.quickCalendar, kQuickCalendarTwips));
  return places;
}

}  // namespace brindale::app
