#pragma once
#include "platform/system_clock.h"

namespace brindale::platform {

// clock_settime(CLOCK_REALTIME); fails without the right to set the clock.
class LinuxSystemClock final : public SystemClock {
 public:
  bool SetTime(const QDateTime& when, QString* error) override;
};

}  // namespace brindale::platform
