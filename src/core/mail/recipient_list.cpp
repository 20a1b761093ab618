/*
 * Turns the To, CC and BCC texts into one list of bare addresses. Each comma-separated part is cut
 * to its bracketed address if it has one, tested for an address shape and stripped of its brackets
 * before it is appended.
 */
#include "core/mail/recipient_list.h"

#include <QRegularExpression>

namespace brindale::mail {
namespace {

QString AngleBracketPart(const QString& part) {
  const qsizetype open = part.indexOf(QLatin1Char('<'));
  if (open < 0) return part;
  const qsizetype close = part.indexOf(QLatin1Char('>'), open + 1);
  return close < 0 ? QString() : part.mid(open, close - open);
}

void AddRecipients(const QString& list, QStringList& recipients) {
  for (const QString& part : list.split(QLatin1Char(','))) {
    QString address = AngleBracketPart(part);
    if (!LooksLikeMailAddress(address)) continue;
    address.remove(QLatin1Char('<'));
    address.remove(QLatin1Char('>'));
    recipients.append(address);
  }
}

}  // namespace

bool LooksLikeMailAddress(const QString& text) {
  static const QRegularExpression shape(QStringLiteral("^.+@.+\\..+$"), QRegularExpression::DotMatchesEverythingOption);
  return shape.match(text).hasMatch();
}

QStringList BuildRecipientList(const QString& toEmails, const QString& ccEmails, const QString& bccEmails) {
  QStringList recipients;
  AddRecipients(toEmails, recipients);
  AddRecipients(ccEmails, recipients);
  AddRecipients(bccEmails, recipients);
  return recipients;
}

}  // namespace brindale::mail
