#pragma once
#include <QDateTime>
#include <QString>

namespace brindale::platform {

// Setting the computer's clock. Reading "now" is brindale::Clock in core.
class SystemClock {
 public:
  virtual ~SystemClock() = default;
  // True when the clock now shows `when`; false with the system's reason
  // (typically: no right to set the clock).
  virtual bool SetTime(const QDateTime& when, QString* error) = 0;
};

}  // namespace brindale::platform
