/*
 * Display backed by Qt's primary screen and font database.
 */
#pragma once
#include "platform/display.h"

namespace brindale::platform {

class LinuxDisplay final : public Display {
 public:
  ScreenInfo Screen() const override;
  QStringList FontFamilies() const override;
};

}  // namespace brindale::platform
