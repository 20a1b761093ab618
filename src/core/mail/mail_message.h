#pragma once
// One queued mail of the Postrider control, fields in the order callers know.
#include <QString>

namespace brindale::mail {

struct MailMessage {
  qint32 MessageID = 0;  // chosen by the caller, handed back in the events
  QString ToNames;
  QString FromName;
  QString FromEmail;
  QString ToEmails;
  QString Subject;
  QString BodyData;
  QString CCNames;
  QString CCEmails;
  QString BCCEmails;
  QString AdditionalHeaders;  // sent as given, the caller supplies its line ends
};

// The same message with every CR and LF taken out of the fields that become
// header lines or SMTP commands, so a caller's text cannot start a header or
// a command of its own. The body and the caller's extra headers stay as given.
MailMessage WithoutLineBreaks(MailMessage message);

}  // namespace brindale::mail
