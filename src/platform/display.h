#pragma once
#include <QString>
#include <QStringList>

namespace brindale::platform {

struct ScreenInfo {
  int width = 0;  // pixels
  int height = 0;
  int colourDepth = 0;  // bits per pixel
  double dpiX = 96.0;   // logical dots per inch
  double dpiY = 96.0;
};

// What start-up and the skins need to know about the screen and fonts.
class Display {
 public:
  virtual ~Display() = default;
  virtual ScreenInfo Screen() const = 0;
  virtual QStringList FontFamilies() const = 0;
};

}  // namespace brindale::platform
