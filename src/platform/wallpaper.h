#pragma once
#include <QString>

namespace brindale::platform {

// Setting the desktop's background picture.
class Wallpaper {
 public:
  virtual ~Wallpaper() = default;
  // Shows the picture file as the desktop's wallpaper. False when the
  // desktop's setter could not be run or refused; why is logged.
  virtual bool Set(const QString& picture) = 0;
};

}  // namespace brindale::platform
