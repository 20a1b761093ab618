/*
 * Entries go in newest first, each stamped; past 10000 characters the text is cut to its first
 * 5000, possibly mid-entry.
 */
#include "core/mail/mail_log.h"

#include "core/util/date_text.h"

namespace brindale::mail {

void MailLog::Add(const QString& text, const QDateTime& now) {
  const QString stamp = GeneralDateTimeText(now);
  text_.prepend(stamp + QStringLiteral("-> ") + text + QStringLiteral("\r\n"));
  if (text_.size() > kCutAbove) text_.truncate(kKeep);
}

}  // namespace brindale::mail
