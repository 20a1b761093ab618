/*
 * Mails due reminders one control at a time. Deliver rejects a reminder with no server, one sent
 * while offline and one missing a password, each with an undeliverable line. Otherwise it creates
 * a mail control, remembers the control and its reminder in sending_, and sends. Report ends each
 * send: it drops the control, emits a failure line, or marks the reminder sent and emits Sent.
 */
#include "core/tocsin/reminder_mailer.h"

#include "core/mail/mail_server.h"
#include "core/mail/postrider_mail.h"
#include "core/tocsin/reminder_mail.h"
#include "core/util/clock.h"
#include "platform/connectivity.h"
#include "platform/secret_store.h"

namespace brindale::tocsin {

ReminderMailer::ReminderMailer(DeliveryCheck& check, const platform::Connectivity& connectivity, const Clock& clock,
                               Options options)
    : check_(check), connectivity_(connectivity), clock_(clock), options_(options) {}

ReminderMailer::~ReminderMailer() = default;

void ReminderMailer::Deliver(const DueReminder& reminder) {
  // Checked in this order, so a reminder with no server reports that even while offline.
  if (reminder.server.isEmpty()) {
    emit Undeliverable(NoServerLine(reminder, clock_.Now()));
    return;
  }
  if (!connectivity_.Connection().online) {
    emit Undeliverable(OfflineLine(reminder));
    return;
  }
  const std::optional<QString> password = Password(reminder);
  if (!password) {
    emit Undeliverable(NoPasswordLine(reminder, clock_.Now()));
    return;
  }
  // Parented to the mailer, so controls still sending go with it.
  auto* control = new mail::PostriderMail(this, options_.timers, &clock_);
  mail::SetMailAccount(*control, {reminder.server, reminder.security, reminder.mailUser, *password}, options_.port);
  control->SetTimeOut(options_.timeOutSeconds);
  sending_.emplace(control, reminder);
  connect(control, &mail::PostriderMail::OnSuccess, this, [this, control] { Report(control, true); });
  connect(control, &mail::PostriderMail::OnError, this, [this, control] { Report(control, false); });
  control->SendMessage(ReminderMessage(reminder));
}

std::optional<QString> ReminderMailer::Password(const DueReminder& reminder) const {
  // No login needs no password; an empty one is sent.
  if (reminder.mailUser.isEmpty()) return QString();
  // Without a secret store, a login's password cannot be read, so the reminder fails.
  if (!options_.secrets) return std::nullopt;
  const platform::SecretOutcome read = options_.secrets->Read(reminder.passwordKey);
  if (!read.done) return std::nullopt;
  return read.secret;
}

void ReminderMailer::Report(mail::PostriderMail* control, bool accepted) {
  const auto found = sending_.find(control);
  // Only the first signal of a control counts; a later success or error finds nothing here.
  if (found == sending_.end()) return;
  const DueReminder reminder = found->second;
  sending_.erase(found);
  // Cuts the success and error connections, so this control reports no further.
  control->disconnect(this);
  // The control says goodbye to the server on its own before it goes.
  if (control->IsClosing())
    connect(control, &mail::PostriderMail::ConnectionsClosed, control, &QObject::deleteLater);
  else
    control->deleteLater();
  // A failed send is not marked sent.
  if (!accepted) {
    emit Undeliverable(FailedLine(reminder, clock_.Now()));
    return;
  }
  // Sent is emitted only when marking succeeded; MarkSent logs a failure itself.
  if (check_.MarkSent(reminder)) emit Sent(reminder.row.reminderID);
}

}  // namespace brindale::tocsin
