#pragma once
// Where the month view puts its controls for a layout class, in pixels on
// the window; the calendar box and the quick-jump button come with the
// month's geometry (MonthLayout).
#include <QRect>

#include "core/skins/month_layout.h"

namespace brindale::app {

struct MonthWindowPlaces {
  QSize window;  // layoutWidth by layoutHeight - 30
  QRect menuBar;
  QRect calendarBox;
  QRect quickJumpButton;
  QRect previousButton;
  QRect nextButton;
  QRect quickCalendar;  // shown by the quick-jump button
};

MonthWindowPlaces PlacesFor(const skins::MonthLayout& layout);

}  // namespace brindale::app
