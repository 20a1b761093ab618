/*
 * Counts blocked popups and steps the tray icon's blink, toggling the stop picture once per timer
 * step.
 */
#include "core/windbreak/blocked_tally.h"

namespace brindale::windbreak {

QString StartTip() { return QStringLiteral("Brindale Windbreaker™"); }

void BlockedTally::CountBlock() {
  ++blocked_;
  // Two steps per block: the first shows the stop picture and the second takes it down. With ticks
  // 2: step 1 leaves 1 and shown, step 2 leaves 0 and hidden.
  blinkTicks_ += 2;
}

bool BlockedTally::BlinkStep() {
  if (blinkTicks_ > 0) {
    --blinkTicks_;
    stopShown_ = !stopShown_;
    return true;
  }
  // Once the steps are used up, a stop picture still up is taken down; otherwise nothing changes.
  if (!stopShown_) return false;
  stopShown_ = false;
  return true;
}

QString BlockedTally::Tip() const {
  return StartTip() + QStringLiteral(" -- Popups Blocked so far: ") + QString::number(blocked_);
}

QString NoBrowserTip(const QString& address) { return StartTip() + QStringLiteral(" -- No browser at ") + address; }

}  // namespace brindale::windbreak
