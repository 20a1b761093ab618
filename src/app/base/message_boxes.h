#pragma once
// Every message box of the main program is asked through MessageBoxes: the
// program answers with the desktop's message box, tests with a script.
// A window never builds a message box of its own, so a test can see each
// question a window asks and give the answer a person would.
#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace brindale::app {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
  QString text;
  MessageIcon icon = MessageIcon::None;
  // Empty: "Brindale", the program's name, as a box without a title of its own shows.
  QString title;
  MessageButtons buttons = MessageButtons::Ok;
  // Unset: the first button is the default.
  std::optional<MessageAnswer> defaultButton;

  bool operator==(const Message&) const = default;
};

// The answer a box gives when Enter is pressed at once.
MessageAnswer DefaultAnswer(const Message& message);

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the message over `parent` and waits for the answer.
  virtual MessageAnswer Ask(const Message& message, QWidget* parent) = 0;
};

// The desktop's message box.
class QtMessageBoxes final : public MessageBoxes {
 public:
  MessageAnswer Ask(const Message& message, QWidget* parent) override;
};

// The box QtMessageBoxes shows for a message, built but not shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);

}  // namespace brindale::app
