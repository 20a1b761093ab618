#include "core/windbreak/popup_policy.h"

#include "core/util/file_helpers.h"

namespace brindale::windbreak {

PopupPolicy::PopupPolicy(const ControlKeyState& keys, const Clock& clock) : keys_(keys), clock_(clock) {}

PopupVerdict PopupPolicy::Decide(const PopupChecks& checks) {
  if (checks.blockAll) return PopupVerdict::Block;
  if (checks.allowAll) return PopupVerdict::Allow;
  if (checks.promptAll) return PopupVerdict::Ask;
  // The options apply whenever no other mode is checked.
  if (checks.controlKey && keys_.ControlDown()) return PopupVerdict::Allow;
  if (checks.tenSeconds) {
    // The ten seconds decide alone: a popup they refuse is not let through
    // for coming from the opener's domain.
    const QDateTime now = clock_.Now();
    if (!TenSecondsPassed(now)) return PopupVerdict::Block;
    lastAllowed_ = now;
    return PopupVerdict::Allow;
  }
  if (checks.sameDomain) return PopupVerdict::AllowIfSameDomain;
  return PopupVerdict::Block;
}

bool PopupPolicy::TenSecondsPassed(const QDateTime& now) const {
  if (lastAllowed_.isNull()) return true;
  const qint64 elapsed = lastAllowed_.msecsTo(now);
  // A clock set back would otherwise refuse every popup until it caught up.
  return elapsed > kPopupSpacingMs || elapsed < 0;
}

bool OnSameDomain(const QString& openerUrl, const QString& popupUrl) {
  return DomainOfUrl(openerUrl) == DomainOfUrl(popupUrl);
}

}  // namespace brindale::windbreak
