/*
 * Maps the six mail columns of the settings row to MailSettings and back, keeping null apart from
 * empty through std::optional. Read turns a null field, or a set with no current row, into
 * nullopt, and Value turns nullopt back into a null QVariant. SaveMailSettings writes all six
 * fields in one Edit/Update pass and cancels the edit on the first failure.
 */
#include "core/alarms/mail_settings.h"

#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/storage/schema.h"

namespace brindale::alarms {
namespace {

using storage::SchemaName;
namespace col = storage::user_settings;

std::optional<QString> Read(const storage::RecordSet& settings, const char* column) {
  // With no current row every column reads as null, so all six settings come back unset.
  const QVariant value = settings.Eof() ? QVariant() : settings.Field(SchemaName(column));
  if (value.isNull()) return std::nullopt;
  return value.toString();
}

QVariant Value(const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); }

}  // namespace

bool MailSettings::HasServer() const {
  // Both tests use the trimmed text, so "  none " also counts as no server; the match on "none" is
  // case-sensitive.
  return smtpServer && !smtpServer->trimmed().isEmpty() && smtpServer->trimmed() != QStringLiteral("none");
}

mail::MailAccount MailSettings::Account(const QString& password) const {
  return {smtpServer.value_or(QString()).trimmed(), Security(), UserName(), password};
}

QString MailPasswordKey(const QString& user, const MailSettings& mail) {
  const QString host = mail::ParseMailServer(mail.smtpServer.value_or(QString())).host;
  return QStringLiteral("mail:%1:%2@%3").arg(user, mail.UserName(), host);
}

MailSettings ReadMailSettings(const storage::RecordSet& settings) {
  return {Read(settings, col::kEmail),           Read(settings, col::kSMTPServer),   Read(settings, col::kFromAddress),
          Read(settings, col::kReminderSubject), Read(settings, col::kSMTPSecurity), Read(settings, col::kSMTPUser)};
}

Result<MailSettings> ReadMailSettings(storage::Database& db) {
  // Only the first row of the table is read.
  auto settings = db.Query(QStringLiteral("SELECT * FROM ") + QLatin1String(col::kTable) + QStringLiteral(" LIMIT 1"));
  if (!settings) return settings.error();
  return ReadMailSettings(*settings);
}

Status SaveMailSettings(storage::RecordSet& settings, const MailSettings& mail) {
  // Edit must succeed before any SetField; Update then writes all six together.
  if (Status s = settings.Edit(); !s) return s;
  for (const auto& [column, value] :
       {std::pair{col::kEmail, &mail.email}, std::pair{col::kSMTPServer, &mail.smtpServer},
        std::pair{col::kFromAddress, &mail.fromAddress}, std::pair{col::kReminderSubject, &mail.reminderSubject},
        std::pair{col::kSMTPSecurity, &mail.smtpSecurity}, std::pair{col::kSMTPUser, &mail.smtpUser}}) {
    if (Status s = settings.SetField(SchemaName(column), Value(*value)); !s) {
      // Any failed field cancels the whole edit, so the record set is never left half-changed.
      settings.CancelUpdate();
      return s;
    }
  }
  return settings.Update();
}

}  // namespace brindale::alarms
