#include "platform/linux/linux_system_clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace brindale::platform {

bool LinuxSystemClock::SetTime(const QDateTime& when, QString* error) {
  // An invalid time would read as the epoch; never set the clock to that.
  if (!when.isValid()) {
    if (error) *error = QStringLiteral("invalid time");
    return false;
  }
  const qint64 ms = when.toMSecsSinceEpoch();
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
  if (clock_settime(CLOCK_REALTIME, &ts) == 0) return true;
  if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

}  // namespace brindale::platform
