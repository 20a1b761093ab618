#pragma once
// Timers that tick only when the test says so: a 40-second time-out is then
// 41 calls, and the exact tick that ends a message can be checked.
#include <algorithm>
#include <vector>

#include "core/mail/mail_timer.h"

namespace brindale::mail::test {

class ManualMailTimers final : public MailTimerSource {
 public:
  std::unique_ptr<MailTimer> MakeTimer(int intervalMs, std::function<void()> onTick) override {
    return std::make_unique<Timer>(*this, intervalMs, std::move(onTick));
  }

  bool IsActive(int intervalMs) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer* t) { return t->interval == intervalMs && t->active; });
  }

  // One tick of the running timer with that interval; false when none runs.
  bool Tick(int intervalMs) {
    for (Timer* t : timers_)
      if (t->interval == intervalMs && t->active) {
        t->onTick();
        return true;
      }
    return false;
  }

 private:
  struct Timer final : MailTimer {
    Timer(ManualMailTimers& source, int intervalMs, std::function<void()> tick)
        : owner(source), interval(intervalMs), onTick(std::move(tick)) {
      owner.timers_.push_back(this);
    }
    ~Timer() override { std::erase(owner.timers_, this); }
    void Start() override { active = true; }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }

    ManualMailTimers& owner;
    int interval;
    std::function<void()> onTick;
    bool active = false;
  };

  std::vector<Timer*> timers_;
};

}  // namespace brindale::mail::test
