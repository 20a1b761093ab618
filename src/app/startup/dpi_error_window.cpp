/*
 * Fills the shared display window with the start-up DPI texts under a "Change DPI" button, then
 * sizes the window to them.
 */
#include "app/startup/dpi_error_window.h"

#include "app/startup/check_window_look.h"
#include "app/startup/check_window_texts.h"

namespace brindale::app {

DpiErrorWindow::DpiErrorWindow(const WindowContext& context, WindowPrinter& printer, QWidget* parent)
    : DisplayErrorWindow(context, printer, QStringLiteral("Change DPI"), parent) {
  const DpiTexts texts = StartupDpiTexts();
  SetLabelLines(*Message1Label(), texts.message1);
  SetLabelLines(*Message2Label(), texts.message2);
  // Sizing comes after the texts are set so the window's height fits them.
  SizeToBody(kCheckWindowWidth);
}

}  // namespace brindale::app
