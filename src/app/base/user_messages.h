#pragma once
// Messages decided in core reach the program's message boxes through here.
#include "app/base/message_boxes.h"
#include "core/util/user_message.h"

namespace brindale::app {

class SkinnedWindow;

// Asks over `window` and tells whether the answer was Yes.
bool AskYes(SkinnedWindow& window, const UserMessage& message);
void Tell(SkinnedWindow& window, const UserMessage& message);
// Tells a failure with the error's own text and title ("Error!" when it
// has none).
void TellError(SkinnedWindow& window, const Error& error, UserMessage::Icon icon = UserMessage::Icon::Critical,
               const QString& fallbackTitle = QStringLiteral("Error!"));

}  // namespace brindale::app
