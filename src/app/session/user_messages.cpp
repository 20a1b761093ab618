#include "app/session/user_messages.h"

#include "app/base/skinned_window.h"

namespace brindale::app {
namespace {

MessageIcon IconOf(UserMessage::Icon icon) {
  switch (icon) {
    case UserMessage::Icon::Information: return MessageIcon::Information;
    case UserMessage::Icon::Question: return MessageIcon::Question;
    case UserMessage::Icon::Exclamation: return MessageIcon::Warning;
    case UserMessage::Icon::Critical: return MessageIcon::Critical;
    case UserMessage::Icon::None: break;
  }
  return MessageIcon::None;
}

MessageButtons ButtonsOf(UserMessage::Buttons buttons) {
  switch (buttons) {
    case UserMessage::Buttons::YesNo: return MessageButtons::YesNo;
    case UserMessage::Buttons::YesNoCancel: return MessageButtons::YesNoCancel;
    case UserMessage::Buttons::Ok: break;
  }
  return MessageButtons::Ok;
}

MessageAnswer AnswerOf(UserMessage::Answer answer) {
  switch (answer) {
    case UserMessage::Answer::Yes: return MessageAnswer::Yes;
    case UserMessage::Answer::No: return MessageAnswer::No;
    case UserMessage::Answer::Cancel: return MessageAnswer::Cancel;
    case UserMessage::Answer::Ok: break;
  }
  return MessageAnswer::Ok;
}

}  // namespace

Message ToMessage(const UserMessage& message) {
  Message out{message.text, IconOf(message.icon), message.title, ButtonsOf(message.buttons), {}};
  if (message.defaultButton) out.defaultButton = AnswerOf(*message.defaultButton);
  return out;
}

bool AskYes(SkinnedWindow& window, const UserMessage& message) {
  return window.Ask(ToMessage(message)) == MessageAnswer::Yes;
}

void Tell(SkinnedWindow& window, const UserMessage& message) { window.Ask(ToMessage(message)); }

}  // namespace brindale::app
