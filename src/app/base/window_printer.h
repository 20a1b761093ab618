#pragma once
// Printing a window as it looks on screen, as the display check windows'
// Print buttons do. Tests hand in a printer that only records.
#include <QImage>

namespace brindale::app {

class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  // Prints the picture on the default printer; every failure is ignored.
  virtual void PrintWindowImage(const QImage& image) = 0;
};

// The default printer at low quality: the picture at its size on screen,
// centred across the page, 200 twips below the top of the printable area.
class QtWindowPrinter final : public WindowPrinter {
 public:
  void PrintWindowImage(const QImage& image) override;
};

}  // namespace brindale::app
