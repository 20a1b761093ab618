/*
 * Converts between the stored MailSettings and the set-up window's form, checks the form before a
 * save or a test message, and sends the password to the platform secret store instead of the
 * settings row. SaveMailSetup writes the password first and the settings only after the keyring
 * has kept it. AccountOf and ReadMailPassword read it back under the same MailPasswordKey, built
 * from the user, the trimmed user name and the server's host. Every keyring failure becomes an
 * error with code 1 and the window's title.
 */
#include "core/alarms/mail_setup.h"

#include "core/alarms/mail_test.h"
#include "platform/secret_store.h"

namespace brindale::alarms {
namespace {

const QString kTitle = QStringLiteral("Mail/SMTP Setup");

Error NoKeyring() {
  return MakeError(1,
                   QStringLiteral("No secret service (GNOME Keyring, KWallet) answers on this desktop, so the "
                                  "password of your mail server cannot be kept. Start the desktop's keyring and try "
                                  "again, or leave the user name empty."),
                   kTitle);
}

// A missing service gets the same message as a null store; any other failure carries the store's
// own reason.
Error KeyringFailed(const platform::SecretOutcome& outcome) {
  if (outcome.noService) return NoKeyring();
  return MakeError(1, QStringLiteral("The desktop's keyring could not keep the mail password: %1").arg(outcome.reason),
                   kTitle);
}

}  // namespace

MailSetupForm SetupFormOf(const MailSettings& stored) {
  // Nulls become empty boxes, and an unset subject becomes kTestSubject; the password box always
  // starts empty.
  return {stored.email.value_or(QString()),
          stored.smtpServer.value_or(QString()),
          stored.fromAddress.value_or(QString()),
          stored.reminderSubject.value_or(kTestSubject),
          stored.Security(),
          stored.UserName(),
          {}};
}

MailSettings SettingsOf(const MailSetupForm& form) {
  // Every box but the subject is trimmed, and each field becomes a set value even when empty, so a
  // save never writes null.
  return {form.email.trimmed(),
          form.server.trimmed(),
          form.from.trimmed(),
          form.subject,
          mail::SecurityName(form.security),
          form.userName.trimmed()};
}

std::optional<UserMessage> RefuseSave(const MailSetupForm& form) {
  // Only a non-blank user name with the plain connection is refused; an empty user name passes
  // with any security.
  if (form.userName.trimmed().isEmpty() || form.security != mail::MailSecurity::None) return std::nullopt;
  return UserMessage{QStringLiteral("A user name needs a secure connection: choose STARTTLS or TLS under \"Use "
                                    "secure connection\", so that your password never crosses the network in the "
                                    "clear."),
                     UserMessage::Icon::Warning,
                     kTitle,
                     UserMessage::Buttons::Ok,
                     {}};
}

std::optional<UserMessage> RefuseTestMessage(const MailSetupForm& form) {
  // The address check comes first, so an empty address hides the security refusal.
  if (form.email.trimmed().isEmpty()) return SetUpAddressFirst();
  return RefuseSave(form);
}

mail::MailMessage TestMessageOf(const MailSetupForm& form) {
  const QString to = form.email.trimmed();
  const QString from = form.from.trimmed();
  return TestMessage(from.isEmpty() ? to : from, to, form.subject);
}

Status SaveMailSetup(storage::RecordSet& settings, platform::SecretStore* secrets, const QString& user,
                     const MailSetupForm& form) {
  const MailSettings stored = SettingsOf(form);
  // The keyring is used only when a password is typed and a user name is given. An empty password
  // box keeps whatever the keyring holds, and without a user name a typed password is not kept.
  if (!form.password.isEmpty() && !stored.UserName().isEmpty()) {
    if (!secrets) return NoKeyring();
    const platform::SecretOutcome kept = secrets->Write(MailPasswordKey(user, stored), form.password);
    // Returns before SaveMailSettings, so the settings row stays as it was.
    if (!kept.done) return KeyringFailed(kept);
  }
  return SaveMailSettings(settings, stored);
}

Result<QString> ReadMailPassword(platform::SecretStore* secrets, const QString& user, const MailSettings& mail) {
  if (!secrets) return NoKeyring();
  const platform::SecretOutcome read = secrets->Read(MailPasswordKey(user, mail));
  // A successful read comes first; a failure that is not a missing service is reported as no
  // password kept for that user name.
  if (read.done) return read.secret;
  if (read.noService) return NoKeyring();
  return MakeError(1,
                   QStringLiteral("The desktop's keyring holds no mail password for %1: type it in the mail set-up "
                                  "and save.")
                       .arg(mail.UserName()),
                   kTitle);
}

Result<mail::MailAccount> AccountOf(const MailSetupForm& form, platform::SecretStore* secrets, const QString& user) {
  const MailSettings settings = SettingsOf(form);
  // Without a user name the account is built with whatever the password box holds, possibly empty;
  // a typed password is used as it is without asking the keyring.
  if (settings.UserName().isEmpty() || !form.password.isEmpty()) return settings.Account(form.password);
  // The key comes from the form's values, so a changed server host or user name looks up a
  // different entry.
  auto password = ReadMailPassword(secrets, user, settings);
  if (!password) return password.error();
  return settings.Account(*password);
}

}  // namespace brindale::alarms
