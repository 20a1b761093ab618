#pragma once
// ResolutionErrorWindow: says the screen is too small or has too few
// colours, lists the sizes that suit, and offers the display settings.
// Start-up shows it modally and ends after it; the month view shows it
// with advice of its own and goes on when it closes.
#include "app/startup/display_error_window.h"

namespace brindale::app {

class ResolutionErrorWindow : public DisplayErrorWindow {
  Q_OBJECT

 public:
  // Opens with the start-up texts.
  ResolutionErrorWindow(const WindowContext& context, WindowPrinter& printer, QWidget* parent = nullptr);

  // Texts of several lines break them with CR LF.
  void SetMessage1(const QString& text);
  void SetResolutions(const QString& text);
  void SetMessage2(const QString& text);
  QString Resolutions() const;

 private:
  QLabel* resolutions_ = nullptr;
};

}  // namespace brindale::app
