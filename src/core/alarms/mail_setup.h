#pragma once
// The mail set-up window's boxes: what they start with, what Save writes,
// and the test message they make. The password box is never stored with
// the rest: Save hands it to the desktop's keyring.
#include <QString>
#include <optional>

#include "core/alarms/mail_settings.h"
#include "core/mail/mail_message.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::platform {
class SecretStore;
}

namespace brindale::alarms {

// Shown greyed in an empty box; never stored, never sent.
inline const QString kExampleAddress = QStringLiteral("yourname@your-provider.example");
inline const QString kExampleServer = QStringLiteral("smtp.your-provider.example");

struct MailSetupForm {
  QString email;
  QString server;
  QString from;
  QString subject;
  mail::MailSecurity security = mail::MailSecurity::None;
  QString userName{};
  QString password{};  // empty: the one the keyring keeps, if any
  bool operator==(const MailSetupForm&) const = default;
};

// Stored values, empty boxes for nulls, the subject "Brindale Reminder"
// until one is stored, the plain session until another is chosen.
MailSetupForm SetupFormOf(const MailSettings& stored);
MailSettings SettingsOf(const MailSetupForm& form);

// Nothing when the form may be saved; else why not (a user name without a
// secure connection: the password would cross the network in the clear).
std::optional<UserMessage> RefuseSave(const MailSetupForm& form);
// Nothing when the test message can go out; else why not.
std::optional<UserMessage> RefuseTestMessage(const MailSetupForm& form);
// The test message to the user's address; from the From box, or the
// user's address when that box is empty.
mail::MailMessage TestMessageOf(const MailSetupForm& form);

// Writes the form into the settings row and a typed password into the
// keyring (`secrets` null: no keyring on this desktop). The password goes
// first, so a keyring that cannot keep it leaves everything as it was.
Status SaveMailSetup(storage::RecordSet& settings, platform::SecretStore* secrets, const QString& user,
                     const MailSetupForm& form);
// The account the form describes, with the typed password or else the
// keyring's; an error says why no password could be found.
Result<mail::MailAccount> AccountOf(const MailSetupForm& form, platform::SecretStore* secrets, const QString& user);

// The password kept for a user's mail login, or why there is none.
Result<QString> ReadMailPassword(platform::SecretStore* secrets, const QString& user, const MailSettings& mail);

}  // namespace brindale::alarms
