#pragma once
// The mail set-up's test message: what is sent through the mail control,
// and what the user is told.
#include <QString>

#include "core/mail/mail_message.h"
#include "core/util/user_message.h"

namespace brindale::alarms {

inline const QString kTestSubject = QStringLiteral("Brindale Reminder");
inline const QString kTestBody = QStringLiteral(
    "This is a test message from Brindale's Email Reminder System.  If you receive this, "
    "your SMTP settings are correct.");
// The main program's mail control waits this long for each reply.
inline constexpr int kTestTimeOut = 40;
inline constexpr qint32 kTestMessageID = 1;

mail::MailMessage TestMessage(const QString& from, const QString& to, const QString& subject);

UserMessage SetUpAddressFirst();
UserMessage TestSent();
UserMessage TestFailed(const QString& errorText);

}  // namespace brindale::alarms
