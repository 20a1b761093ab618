/*
 * Supplies the default timer source: each timer wraps a QTimer on the calling thread's event loop,
 * and one source is shared for the program's lifetime.
 */
#include "core/mail/mail_timer.h"

#include <QTimer>

namespace brindale::mail {
namespace {

class EventLoopTimer final : public MailTimer {
 public:
  EventLoopTimer(int intervalMs, std::function<void()> onTick) {
    timer_.setInterval(intervalMs);
    // Connected without a context object, so the tick lasts as long as the QTimer, which dies with
    // this wrapper.
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  }
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

class EventLoopTimerSource final : public MailTimerSource {
 public:
  std::unique_ptr<MailTimer> MakeTimer(int intervalMs, std::function<void()> onTick) override {
    return std::make_unique<EventLoopTimer>(intervalMs, std::move(onTick));
  }
};

}  // namespace

MailTimerSource& EventLoopTimers() {
  static EventLoopTimerSource source;
  return source;
}

}  // namespace brindale::mail
