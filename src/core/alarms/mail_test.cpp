/*
 * Builds the set-up's test message with the fixed message id, the sender name "Brindale" and the
 * fixed body, and the three dialogs shown around sending it.
 */
#include "core/alarms/mail_test.h"

namespace brindale::alarms {

// The sender and recipient are used as given; the subject is the form's, not kTestSubject.
mail::MailMessage TestMessage(const QString& from, const QString& to, const QString& subject) {
  mail::MailMessage message;
  message.MessageID = kTestMessageID;
  message.FromName = QStringLiteral("Brindale");
  message.FromEmail = from;
  message.ToEmails = to;
  message.Subject = subject;
  message.BodyData = kTestBody;
  return message;
}

// A warning with only Ok and an empty title field.
UserMessage SetUpAddressFirst() {
  return {QStringLiteral("Please set up your email address first..."),
          UserMessage::Icon::Warning,
          {},
          UserMessage::Buttons::Ok,
          {}};
}

UserMessage TestSent() {
  return {QStringLiteral("Test Message Sent Successfully!"),
          UserMessage::Icon::Information,
          {},
          UserMessage::Buttons::Ok,
          {}};
}

// The mail error's text is appended after the fixed sentence, under the title "SMTP Error...".
UserMessage TestFailed(const QString& errorText) {
  return {QStringLiteral("There was an error sending the test message: ") + errorText,
          UserMessage::Icon::Critical,
          QStringLiteral("SMTP Error..."),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace brindale::alarms
