/*
 * Picks a login mechanism from an EHLO reply and builds the Base64 texts the AUTH exchange sends;
 * each function works on its arguments alone.
 */
#include "core/mail/smtp_login.h"

#include <QList>

namespace brindale::mail {

LoginMechanism ChooseLogin(const QByteArray& ehloReply) {
  for (const QByteArray& line : ehloReply.split('\n')) {
    // "250-AUTH PLAIN LOGIN"; some old servers write "250-AUTH=LOGIN".
    const QByteArray keyword = line.mid(4).trimmed().toUpper();
    // The first AUTH line naming PLAIN or LOGIN decides, and within that line PLAIN wins over
    // LOGIN.
    if (!keyword.startsWith("AUTH ") && !keyword.startsWith("AUTH=")) continue;
    const QList<QByteArray> offered = keyword.mid(5).simplified().split(' ');
    if (offered.contains("PLAIN")) return LoginMechanism::Plain;
    if (offered.contains("LOGIN")) return LoginMechanism::Login;
  }
  return LoginMechanism::None;
}

QByteArray PlainCredentials(const QString& userName, const QString& password) {
  // PLAIN's form: an empty authorization identity, NUL, user name, NUL, password.
  return (QByteArray(1, '\0') + userName.toUtf8() + QByteArray(1, '\0') + password.toUtf8()).toBase64();
}

QByteArray LoginAnswer(const QString& text) { return text.toUtf8().toBase64(); }

}  // namespace brindale::mail
