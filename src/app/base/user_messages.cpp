/*
 * Routes core's UserMessage values through the window's Ask: AskYes compares the answer with Yes,
 * while Tell and TellError discard it.
 */
#include "app/base/user_messages.h"

#include "app/base/skinned_window.h"

namespace brindale::app {

bool AskYes(SkinnedWindow& window, const UserMessage& message) { return window.Ask(message) == MessageAnswer::Yes; }

void Tell(SkinnedWindow& window, const UserMessage& message) { window.Ask(message); }

void TellError(SkinnedWindow& window, const Error& error, UserMessage::Icon icon, const QString& fallbackTitle) {
  window.Ask(MessageOfError(error, icon, fallbackTitle));
}

}  // namespace brindale::app
