#pragma once
// What the alarm clock mails for a due reminder, and the lines of the
// undeliverable-reminder list.
#include <QDateTime>
#include <QString>

#include "core/mail/mail_message.h"

namespace brindale::tocsin {

struct DueReminder;

// The reminder's body, lines joined by CR LF, none after the last (the
// mail control ends the body itself).
QString ReminderBody(const QString& eventName, const QDateTime& eventTime, const QString& details);

// The message for the mail control: from the user, to the reminder's
// recipients, its subject, the body above; the reminder's id as MessageID.
mail::MailMessage ReminderMessage(const DueReminder& reminder);

// "Reminder to: ann@x.org -- Subject: Dentist": a reminder that could not
// go because the computer was offline.
QString OfflineLine(const DueReminder& reminder);
// The same after the date and time the mail failed, for a reminder the
// mail server did not take.
QString FailedLine(const DueReminder& reminder, const QDateTime& when);
// The failure line of a reminder whose user set up no mail server, with
// that reason, as nothing else in the window tells it.
QString NoServerLine(const DueReminder& reminder, const QDateTime& when);
// The user logs in to the server, but the keyring gave no password.
QString NoPasswordLine(const DueReminder& reminder, const QDateTime& when);

}  // namespace brindale::tocsin
