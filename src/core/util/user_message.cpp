/*
 * Works out which answer a box gives when Enter is pressed at once: an explicit default if set,
 * otherwise its first button.
 */
#include "core/util/user_message.h"

namespace brindale {

namespace {

UserMessage::Answer FirstButton(UserMessage::Buttons buttons) {
  using Buttons = UserMessage::Buttons;
  switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return UserMessage::Answer::Yes;
    case Buttons::RetryCancel:
      return UserMessage::Answer::Retry;
    case Buttons::AbortRetryIgnore:
      return UserMessage::Answer::Abort;
    case Buttons::Ok:
    case Buttons::OkCancel:
      break;
  }
  return UserMessage::Answer::Ok;
}

}  // namespace

UserMessage::Answer DefaultAnswer(const UserMessage& message) {
  // A RetryCancel box with no default answers Retry. YesNoQuestion sets No, which wins over the
  // first button, Yes.
  return message.defaultButton.value_or(FirstButton(message.buttons));
}

}  // namespace brindale
