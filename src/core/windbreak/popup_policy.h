#pragma once
// What happens to a popup: the decision made when a page asks for a new
// window, from the check marks, the Ctrl key at that moment and the time
// of the last popup the ten-second option let through.
#include <QDateTime>
#include <QString>

#include "core/util/clock.h"
#include "core/windbreak/popup_checks.h"

namespace brindale::windbreak {

// Whether Ctrl is held down right now, as the window system tells it.
class ControlKeyState {
 public:
  virtual ~ControlKeyState() = default;
  virtual bool ControlDown() const = 0;
};

enum class PopupVerdict {
  Allow,
  Block,
  Ask,                // the user answers in the permission window
  AllowIfSameDomain,  // allowed when the popup's page is on the opener's domain
};

// The ten-second option lets one popup through per this many seconds.
inline constexpr qint64 kPopupSpacingMs = 10'000;

class PopupPolicy {
 public:
  explicit PopupPolicy(const ControlKeyState& keys, const Clock& clock = ProgramClock());

  // The verdict for one new-window request. An Allow through the ten-second
  // option starts its next ten seconds.
  PopupVerdict Decide(const PopupChecks& checks);

 private:
  bool TenSecondsPassed(const QDateTime& now) const;

  const ControlKeyState& keys_;
  const Clock& clock_;
  QDateTime lastAllowed_;  // null: none yet
};

// Both pages on one domain: the same last two host labels, compared exactly.
bool OnSameDomain(const QString& openerUrl, const QString& popupUrl);

}  // namespace brindale::windbreak
