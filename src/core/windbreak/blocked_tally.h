#pragma once
// The blocked count and the tray icon's blink: every blocked popup shows
// the stop picture for one step of the blink timer, and the tip tells how
// many popups were blocked since the stopper started.
#include <QString>

namespace brindale::windbreak {

inline constexpr int kBlinkStepMs = 500;

// The tip before anything was blocked.
QString StartTip();

class BlockedTally {
 public:
  void CountBlock();

  // One step of the blink timer; true when the icon or tip changed.
  bool BlinkStep();
  // True while steps are still to show or the stop picture is up: the
  // blink timer need not run otherwise.
  bool Blinking() const { return blinkTicks_ > 0 || stopShown_; }

  int blocked() const { return blocked_; }
  bool stopShown() const { return stopShown_; }
  // The tip after a blink step.
  QString Tip() const;

 private:
  int blocked_ = 0;
  int blinkTicks_ = 0;
  bool stopShown_ = false;
};

// The tip while no browser answers at `address`.
QString NoBrowserTip(const QString& address);

}  // namespace brindale::windbreak
