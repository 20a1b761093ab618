#pragma once
// Mails the due reminders of the alarm clock: one mail control per mail, so
// several go at once, each on its own connection. A reminder is marked sent
// only once the server has taken it. One that cannot go (its user set no
// mail server, the computer is offline, the keyring holds no password for
// the user's login, the server is down or refuses it) is listed as undeliverable and
// stays unsent; the check hands it out once per run, so it is not tried
// again and again within its minute.
#include <QObject>
#include <QString>
#include <map>
#include <optional>

#include "core/tocsin/delivery_check.h"

namespace brindale {
class Clock;
}
namespace brindale::platform {
class Connectivity;
class SecretStore;
}  // namespace brindale::platform
namespace brindale::mail {
class MailTimerSource;
class PostriderMail;
}  // namespace brindale::mail

namespace brindale::tocsin {

class ReminderMailer : public QObject {
  Q_OBJECT

 public:
  struct Options {
    std::optional<quint16> port;  // where the server names none; else by its security
    qint16 timeOutSeconds = 60;
    mail::MailTimerSource* timers = nullptr;   // the event loop's when null
    platform::SecretStore* secrets = nullptr;  // the keyring, for users who log in
  };

  ReminderMailer(DeliveryCheck& check, const platform::Connectivity& connectivity, const Clock& clock, Options options);
  ~ReminderMailer() override;

  void Deliver(const DueReminder& reminder);
  // Mails not yet reported on.
  int Sending() const { return static_cast<int>(sending_.size()); }

 signals:
  // A line for the undeliverable-reminder list.
  void Undeliverable(const QString& line);
  void Sent(int reminderID);

 private:
  void Report(mail::PostriderMail* control, bool accepted);
  // The password of the user's login (empty without one); nothing when the
  // keyring cannot give it.
  std::optional<QString> Password(const DueReminder& reminder) const;

  DeliveryCheck& check_;
  const platform::Connectivity& connectivity_;
  const Clock& clock_;
  Options options_;
  std::map<mail::PostriderMail*, DueReminder> sending_;
};

}  // namespace brindale::tocsin
