/*
 * CR and LF come out of each header-bound field; MessageID, BodyData and AdditionalHeaders pass
 * through unchanged.
 */
#include "core/mail/mail_message.h"

namespace brindale::mail {
namespace {
QString StripLineBreaks(QString text) {
  text.remove(QLatin1Char('\r'));
  text.remove(QLatin1Char('\n'));
  return text;
}
}  // namespace

MailMessage WithoutLineBreaks(MailMessage m) {
  for (QString* field :
       {&m.ToNames, &m.FromName, &m.FromEmail, &m.ToEmails, &m.Subject, &m.CCNames, &m.CCEmails, &m.BCCEmails})
    *field = StripLineBreaks(std::move(*field));
  return m;
}

}  // namespace brindale::mail
