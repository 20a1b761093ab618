#pragma once
// The mail control's two timers come from a source the host may replace, so
// tests can step a 40-second time-out tick by tick instead of waiting for it.
#include <functional>
#include <memory>

namespace brindale::mail {

class MailTimer {
 public:
  virtual ~MailTimer() = default;
  virtual void Start() = 0;  // (re)starts the interval from now
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
};

class MailTimerSource {
 public:
  virtual ~MailTimerSource() = default;
  // A repeating timer that calls onTick every intervalMs while started.
  virtual std::unique_ptr<MailTimer> MakeTimer(int intervalMs, std::function<void()> onTick) = 0;
};

// Real timers on the thread's event loop.
MailTimerSource& EventLoopTimers();

}  // namespace brindale::mail
