/*
 * Holds the answer to one popup question, where the first answer wins. The deadline is counted
 * from construction on the given clock.
 */
#include "core/windbreak/permission_prompt.h"

#include <algorithm>

namespace brindale::windbreak {

PermissionPrompt::PermissionPrompt(const QString& pageTitle, const Clock& clock)
    : clock_(clock), subject_(pageTitle + u'?'), shownAt_(clock.Now()) {}

void PermissionPrompt::Answer(Result result) {
  // Only the first answer counts, so a later timeout cannot overwrite the user's Allow.
  if (result_ == Result::Undecided) result_ = result;
}

qint64 PermissionPrompt::MsUntilAutoDeny() const {
  // Clamped at zero: 31 seconds after showing, 30000 - 31000 gives 0 instead of -1000.
  return std::max<qint64>(0, kAutoDenyMs - shownAt_.msecsTo(clock_.Now()));
}

bool PermissionPrompt::CheckTime() {
  if (result_ != Result::Undecided || MsUntilAutoDeny() > 0) return false;
  Block();
  return true;
}

}  // namespace brindale::windbreak
