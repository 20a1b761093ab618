#pragma once
// The program's clock fixed at a time for the life of the object, before
// anything reads it; the system clock again afterwards.
#include <QDateTime>

#include "core/util/clock.h"

namespace brindale::test {

struct PinnedClock {
  explicit PinnedClock(QDateTime now) : clock(std::move(now)) { SetProgramClock(&clock); }
  ~PinnedClock() { SetProgramClock(nullptr); }
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;

  FixedClock clock;
};

}  // namespace brindale::test
