#pragma once
// Every message box of the main program is asked through MessageBoxes: the
// program answers with the desktop's message box, tests with a script.
// A window never builds a message box of its own, so a test can see each
// question a window asks and give the answer a person would.
#include <QString>
#include <memory>
#include <optional>

#include "core/util/user_message.h"

class QMessageBox;
class QWidget;

namespace brindale::app {

// The suite's one message value, under the names the windows use.
using Message = UserMessage;
using MessageIcon = UserMessage::Icon;
using MessageButtons = UserMessage::Buttons;
using MessageAnswer = UserMessage::Answer;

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
