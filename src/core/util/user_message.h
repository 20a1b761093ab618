#pragma once
// A message box as a value: what a rule wants the user told or asked. Core
// decides the text, icon, title, buttons and default button; the window
// hands the value to the program's message boxes and acts on the answer.
// Every message box of the suite is one of these.
#include <QString>
#include <optional>

#include "core/util/result.h"

namespace brindale {

struct UserMessage {
  enum class Icon { None, Information, Question, Warning, Critical };
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
  enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

  QString text;
  Icon icon = Icon::None;
  // Empty: "Brindale", the program's name, as a box without a title of its own shows.
  QString title;
  Buttons buttons = Buttons::Ok;
  // Unset: the first button is the default.
  std::optional<Answer> defaultButton;

  bool operator==(const UserMessage&) const = default;
};

// A question answered with Yes or No, No being the default, as every
// question that could lose something is asked.
inline UserMessage YesNoQuestion(const QString& text, const QString& title, UserMessage::Icon icon) {
  return {text, icon, title, UserMessage::Buttons::YesNo, UserMessage::Answer::No};
}

// The answer a box gives when Enter is pressed at once.
UserMessage::Answer DefaultAnswer(const UserMessage& message);

// A failure told with the error's own text and title (or `fallbackTitle`).
inline UserMessage MessageOfError(const Error& error, UserMessage::Icon icon, const QString& fallbackTitle) {
  return {error.message, icon, error.title.isEmpty() ? fallbackTitle : error.title, UserMessage::Buttons::Ok, {}};
}

}  // namespace brindale
