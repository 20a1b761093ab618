#pragma once
#include <QDateTime>
#include <QString>

namespace brindale::platform {

// What became of a request to set the clock: done, or the system's reason
// why not (typically: no right to set the clock).
struct [[nodiscard]] ClockChange {
  bool done = false;
  QString reason;
};

// Setting the computer's clock. Reading "now" is brindale::Clock in core.
class SystemClock {
 public:
  virtual ~SystemClock() = default;
  virtual ClockChange SetTime(const QDateTime& when) = 0;
};

}  // namespace brindale::platform
