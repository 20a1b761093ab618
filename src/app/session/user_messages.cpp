/*
 * Two helpers over SkinnedWindow::Ask: AskYes is true only for a Yes answer, and Tell shows the
 * message and ignores the answer.
 */
#include "app/session/user_messages.h"

#include "app/base/skinned_window.h"

namespace brindale::app {

bool AskYes(SkinnedWindow& window, const UserMessage& message) { return window.Ask(message) == MessageAnswer::Yes; }

void Tell(SkinnedWindow& window, const UserMessage& message) { window.Ask(message); }

}  // namespace brindale::app
