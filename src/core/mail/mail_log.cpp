#include "core/mail/mail_log.h"

#include <QLocale>

namespace brindale::mail {

void MailLog::Add(const QString& text, const QDateTime& now) {
  const QString stamp = QLocale::c().toString(now, QStringLiteral("M/d/yyyy h:mm:ss AP"));
  text_.prepend(stamp + QStringLiteral("-> ") + text + QStringLiteral("\r\n"));
  if (text_.size() > kCutAbove) text_.truncate(kKeep);
}

}  // namespace brindale::mail
