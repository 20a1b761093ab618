#pragma once
// Message boxes answered from a script, for tests and the screenshot tool:
// every question is recorded, and the answers are given in the order they
// were scripted. With the script used up, a box answers with its default
// button, as a person pressing Enter would.
#include <QList>

#include "app/base/message_boxes.h"

namespace brindale::app {

class ScriptedMessageBoxes final : public MessageBoxes {
 public:
  ScriptedMessageBoxes() = default;
  explicit ScriptedMessageBoxes(QList<MessageAnswer> answers) : script_(std::move(answers)) {}

  void Script(QList<MessageAnswer> answers) { script_ << answers; }
  MessageAnswer Ask(const Message& message, QWidget* parent) override;

  const QList<Message>& asked() const { return asked_; }
  // Answers scripted but not asked for yet.
  qsizetype unused() const { return script_.size(); }

 private:
  QList<MessageAnswer> script_;
  QList<Message> asked_;
};

}  // namespace brindale::app
