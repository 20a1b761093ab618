#pragma once
// A button that opens a window this version lacks is disabled and says so
// in its tooltip; once the window arrives the same line leaves it alone.
#include <QWidget>

#include "core/monthview/window_availability.h"

namespace brindale::app {

template <typename Control>
Control* MarkIfPending(Control* control, monthview::Request opens) {
  if (monthview::WindowPending(opens)) {
    control->setEnabled(false);
    control->setToolTip(monthview::PendingWindowTip());
  }
  return control;
}

}  // namespace brindale::app
