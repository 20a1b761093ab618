#pragma once
// The mail set-up window's four boxes: what they start with, what Save
// writes, and the test message they make.
#include <QString>
#include <optional>

#include "core/alarms/mail_settings.h"
#include "core/mail/mail_message.h"
#include "core/util/user_message.h"

namespace brindale::alarms {

// Shown greyed in an empty box; never stored, never sent.
inline const QString kExampleAddress = QStringLiteral("yourname@your-provider.example");
inline const QString kExampleServer = QStringLiteral("smtp.your-provider.example");

struct MailSetupForm {
  QString email;
  QString server;
  QString from;
  QString subject;
  bool operator==(const MailSetupForm&) const = default;
};

// Stored values, empty boxes for nulls, the subject "Brindale Reminder"
// until one is stored.
MailSetupForm SetupFormOf(const MailSettings& stored);
MailSettings SettingsOf(const MailSetupForm& form);

// Nothing when the test message can go out; else why not.
std::optional<UserMessage> RefuseTestMessage(const MailSetupForm& form);
// The test message to the user's address; from the From box, or the
// user's address when that box is empty.
mail::MailMessage TestMessageOf(const MailSetupForm& form);

}  // namespace brindale::alarms
