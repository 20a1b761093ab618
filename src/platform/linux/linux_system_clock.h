#pragma once
#include "platform/system_clock.h"

namespace brindale::platform {

// clock_settime(CLOCK_REALTIME); fails without the right to set the clock.
class LinuxSystemClock final : public SystemClock {
 public:
  ClockChange SetTime(const QDateTime& when) override;
};

}  // namespace brindale::platform
