/*
 * Turns a Message into a Qt message box and turns the box's result back into an answer. The
 * kAnswerButtons table maps answers to standard buttons both ways, while the button set and the
 * icon are chosen by their own switches. MakeMessageBox builds the box with a title, the set's
 * buttons and DefaultAnswer's button as the default. QtMessageBoxes::Ask runs that box modally and
 * maps the pressed button back.
 */
#include "app/base/message_boxes.h"

#include <QMessageBox>
#include <utility>

namespace brindale::app {
namespace {

// The buttons of each set in the order the desktop shows them.
const std::pair<MessageAnswer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {MessageAnswer::Ok, QMessageBox::Ok},         {MessageAnswer::Cancel, QMessageBox::Cancel},
    {MessageAnswer::Yes, QMessageBox::Yes},       {MessageAnswer::No, QMessageBox::No},
    {MessageAnswer::Retry, QMessageBox::Retry},   {MessageAnswer::Abort, QMessageBox::Abort},
    {MessageAnswer::Ignore, QMessageBox::Ignore},
};

// Scans the table for the answer; an answer with no entry falls back to Ok.
QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
  for (const auto& [a, button] : kAnswerButtons)
    if (a == answer) return button;
  return QMessageBox::Ok;
}

// Takes the value exec() returned, which is the pressed standard button; any value with no entry
// in the table reads as Cancel.
MessageAnswer AnswerOf(int button) {
  for (const auto& [answer, b] : kAnswerButtons)
    if (b == button) return answer;
  return MessageAnswer::Cancel;
}

// Ok, and any value not listed here, give the Ok button alone.
QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// None, and any value not listed here, give no icon.
QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent) {
  // An empty title shows the program's name instead.
  const QString title = message.title.isEmpty() ? QStringLiteral("Brindale") : message.title;
  auto box =
      std::make_unique<QMessageBox>(IconOf(message.icon), title, message.text, ButtonsOf(message.buttons), parent);
  // ScriptedMessageBoxes also answers with DefaultAnswer once its script runs out, so pressing
  // Enter here and an exhausted script give the same answer.
  box->setDefaultButton(ButtonOf(DefaultAnswer(message)));
  return box;
}

MessageAnswer QtMessageBoxes::Ask(const Message& message, QWidget* parent) {
  // The box lives only for this call and is deleted when Ask returns.
  const auto box = MakeMessageBox(message, parent);
  // A box closed without a button (Escape where the set allows it) answers
  // with its escape button, which Qt reports as that button.
  return AnswerOf(box->exec());
}

}  // namespace brindale::app
