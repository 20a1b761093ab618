/*
 * Records each message, then answers from the front of the script, or with DefaultAnswer once it
 * is empty.
 */
#include "app/base/scripted_message_boxes.h"

namespace brindale::app {

MessageAnswer ScriptedMessageBoxes::Ask(const Message& message, QWidget*) {
  asked_ << message;
  return script_.isEmpty() ? DefaultAnswer(message) : script_.takeFirst();
}

}  // namespace brindale::app
