#pragma once
// The user's mail settings in the settings row of tblUserSettings: the
// user's own address (the default recipient of new reminders and Tocsin's
// sender), the mail server, the test message's sender and the suggested
// subject. Each may be null.
#include <QString>
#include <optional>

#include "core/util/result.h"

namespace brindale::storage {
class RecordSet;
}

namespace brindale::alarms {

struct MailSettings {
  std::optional<QString> email;
  std::optional<QString> smtpServer;
  std::optional<QString> fromAddress;
  std::optional<QString> reminderSubject;

  bool operator==(const MailSettings&) const = default;
  // False without a server to mail through: unset, blank or "none".
  bool HasServer() const;
};

// From the current row of the settings record set; all null without one.
MailSettings ReadMailSettings(const storage::RecordSet& settings);
// Writes all four into the current row (nothing becomes null: a window
// writes what its boxes hold).
Status SaveMailSettings(storage::RecordSet& settings, const MailSettings& mail);

}  // namespace brindale::alarms
