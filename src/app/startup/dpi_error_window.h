#pragma once
// DpiErrorWindow: says the display is not at 96 dots per inch, which every
// window is laid out for. Its buttons end the program; closing it with the
// frame's close button lets the program start anyway.
#include "app/startup/display_error_window.h"

namespace brindale::app {

class DpiErrorWindow : public DisplayErrorWindow {
  Q_OBJECT

 public:
  DpiErrorWindow(const WindowContext& context, WindowPrinter& printer, QWidget* parent = nullptr);

  bool EndsProgram() const { return ClosedByButton(); }
};

}  // namespace brindale::app
