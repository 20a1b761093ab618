#pragma once
// The user's mail settings in the settings row of tblUserSettings: the
// user's own address (the default recipient of new reminders and Tocsin's
// sender), the mail server, the test message's sender and the suggested
// subject, how the server is reached and the user name it is logged in
// with. Each may be null. The password is never here: the desktop's
// keyring keeps it under MailPasswordKey.
#include <QString>
#include <optional>

#include "core/mail/mail_server.h"

#include "core/util/result.h"

namespace brindale::storage {
class Database;
class RecordSet;
}  // namespace brindale::storage

namespace brindale::alarms {

struct MailSettings {
  std::optional<QString> email;
  std::optional<QString> smtpServer;
  std::optional<QString> fromAddress;
  std::optional<QString> reminderSubject;
  std::optional<QString> smtpSecurity{};  // "none", "starttls", "tls"
  std::optional<QString> smtpUser{};

  bool operator==(const MailSettings&) const = default;
  // False without a server to mail through: unset, blank or "none".
  bool HasServer() const;
  mail::MailSecurity Security() const { return mail::SecurityNamed(smtpSecurity.value_or(QString())); }
  QString UserName() const { return smtpUser.value_or(QString()).trimmed(); }
  // The server, security and user name, with the password given.
  mail::MailAccount Account(const QString& password) const;
};

// Where the keyring keeps the mail password of Brindale's user `user`
// (one mail login per Brindale user and server).
QString MailPasswordKey(const QString& user, const MailSettings& mail);

// From the current row of the settings record set; all null without one.
MailSettings ReadMailSettings(const storage::RecordSet& settings);
// From the settings row of the user's database.
Result<MailSettings> ReadMailSettings(storage::Database& db);
// Writes them all into the current row (nothing becomes null: a window
// writes what its boxes hold).
Status SaveMailSettings(storage::RecordSet& settings, const MailSettings& mail);

}  // namespace brindale::alarms
