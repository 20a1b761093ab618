#pragma once
// DatePopup: the quick calendar as a window's pop-up date picker. It opens
// over the window under the control that asked for it, stays inside the
// window, and has a 1 px border one step darker than its background and a
// soft shadow, so it reads as lying on top of the boxes beneath it.
#include <QSize>

#include "controls/datewheel/quick_calendar.h"

namespace brindale::datewheel {

class DatePopup : public QuickCalendar {
 public:
  // The quick calendar's size in the month view.
  static constexpr QSize kSize{310, 206};

  // `host` is the part of the window the picker may cover (a window's body).
  explicit DatePopup(QWidget* host);

  // Shows the picker under `anchor` (a widget inside the host), moved as
  // little as needed to stay inside the host.
  void ShowUnder(const QWidget& anchor);

  // The border's colour: one step darker than the background.
  QColor BorderColor() const;

 private:
  QWidget* border_ = nullptr;
};

}  // namespace brindale::datewheel
