#include "core/alarms/mail_setup.h"

#include "core/alarms/mail_test.h"

namespace brindale::alarms {

MailSetupForm SetupFormOf(const MailSettings& stored) {
  return {stored.email.value_or(QString()), stored.smtpServer.value_or(QString()),
          stored.fromAddress.value_or(QString()), stored.reminderSubject.value_or(kTestSubject)};
}

MailSettings SettingsOf(const MailSetupForm& form) {
  return {form.email.trimmed(), form.server.trimmed(), form.from.trimmed(), form.subject};
}

std::optional<UserMessage> RefuseTestMessage(const MailSetupForm& form) {
  if (form.email.trimmed().isEmpty()) return SetUpAddressFirst();
  return std::nullopt;
}

mail::MailMessage TestMessageOf(const MailSetupForm& form) {
  const QString to = form.email.trimmed();
  const QString from = form.from.trimmed();
  return TestMessage(from.isEmpty() ? to : from, to, form.subject);
}

}  // namespace brindale::alarms
