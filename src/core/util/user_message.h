#pragma once
// A message box as a value: what a rule wants the user told or asked. Core
// decides the text, icon, title, buttons and default button; the window
// hands the value to the program's message boxes and acts on the answer.
#include <QString>
#include <optional>

#include "core/util/result.h"

namespace brindale {

struct UserMessage {
  enum class Icon { None, Information, Question, Exclamation, Critical };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  enum class Answer { Ok, Yes, No, Cancel };

  QString text;
  Icon icon = Icon::None;
  QString title;
  Buttons buttons = Buttons::Ok;
  // Unset: the first button.
  std::optional<Answer> defaultButton;

  bool operator==(const UserMessage&) const = default;
};

// A failure told with the error's own text and title (or `fallbackTitle`).
inline UserMessage MessageOfError(const Error& error, UserMessage::Icon icon, const QString& fallbackTitle) {
  return {error.message, icon, error.title.isEmpty() ? fallbackTitle : error.title, UserMessage::Buttons::Ok, {}};
}

}  // namespace brindale
