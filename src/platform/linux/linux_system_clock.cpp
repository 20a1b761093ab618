#include "platform/linux/linux_system_clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace brindale::platform {

ClockChange LinuxSystemClock::SetTime(const QDateTime& when) {
  // An invalid time would read as the epoch; never set the clock to that.
  if (!when.isValid()) return {false, QStringLiteral("invalid time")};
  const qint64 ms = when.toMSecsSinceEpoch();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  if (clock_settime(CLOCK_REALTIME, &ts) == 0) return {true, {}};
  return {false, QString::fromLocal8Bit(std::strerror(errno))};
}

}  // namespace brindale::platform
