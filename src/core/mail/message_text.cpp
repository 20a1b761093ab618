/*
 * Builds the bytes sent after DATA: headers, the caller's extra headers, an empty line, then the
 * body dot-stuffed and, outside ASCII, quoted-printable, then the terminator. The Message-ID joins
 * random digits to the sender's domain.
 */
#include "core/mail/message_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "core/mail/mime_text.h"

namespace brindale::mail {

QString SenderDomain(const QString& fromEmail) {
  const qsizetype at = fromEmail.indexOf(QLatin1Char('@'));
  return at < 0 ? fromEmail : fromEmail.mid(at + 1);
}

QString MakeMessageId(const QString& domain, QRandomGenerator64& random) {
  // bounded never reaches its upper limit, so A always has exactly 14 digits and B 5.
  const quint64 a = random.bounded(Q_UINT64_C(10000000000000), Q_UINT64_C(100000000000000));
  const quint64 b = random.bounded(Q_UINT64_C(10000), Q_UINT64_C(100000));
  return QStringLiteral("%1.%2.tpmail@%3").arg(a).arg(b).arg(domain);
}

QString FormatDateHeader(const QDateTime& local) {
  // The C locale keeps month names in English whatever the user's language.
  return QLocale::c().toString(local, QStringLiteral("d MMM yy H:mm:ss"));
}

QByteArray BodyOnTheWire(const QString& bodyData) {
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  const bool quoted = !IsAscii(bodyData);
  QList<QByteArray> lines;
  for (const QString& line : bodyData.split(lineEnd)) {
    if (quoted)
      lines << QuotedPrintableLines(line.toUtf8());
    else
      lines << line.toUtf8();
  }
  // Dot-stuffing runs after the quoted-printable split, because a soft-broken continuation line
  // can also start with a dot.
  for (QByteArray& line : lines)
    if (line.startsWith('.')) line.prepend('.');
  return lines.join("\r\n");
}

namespace {

// Only a body outside ASCII declares its character set and encoding.
QStringList ContentHeaders(const QString& bodyData) {
  if (IsAscii(bodyData)) return {};
  return {QStringLiteral("Content-Type: text/plain; charset=UTF-8"),
          QStringLiteral("Content-Transfer-Encoding: quoted-printable")};
}

}  // namespace

MessageText ComposeMessageText(const MailMessage& m, const QString& messageId, const QDateTime& now) {
  QStringList headers;
  headers << QStringLiteral("Message-ID: ") + messageId;
  headers << QStringLiteral("Date: ") + FormatDateHeader(now);
  // A To field containing "<" is taken as a ready address list; otherwise ToNames and ToEmails
  // become one "Name <address>".
  if (m.ToEmails.contains(QLatin1Char('<')))
    headers << QStringLiteral("To: ") + HeaderAddressList(m.ToEmails);
  else
    headers << QStringLiteral("To: ") + HeaderText(m.ToNames) + QStringLiteral(" <") + m.ToEmails + QLatin1Char('>');
  if (!m.CCEmails.trimmed().isEmpty())
    headers << QStringLiteral("CC: ") + HeaderText(m.CCNames) + QStringLiteral(" <") + m.CCEmails + QLatin1Char('>');
  headers << QStringLiteral("From: ") + HeaderText(m.FromName) + QStringLiteral(" <") + m.FromEmail + QLatin1Char('>');
  headers << QStringLiteral("Subject: ") + HeaderText(m.Subject);
  headers << QStringLiteral("Mime-Version: 1.0");
  headers << ContentHeaders(m.BodyData);

  QByteArray text = headers.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
  text += m.AdditionalHeaders.toUtf8();
  // The caller's extra headers end in their own CR LF, so this one makes the empty line that
  // closes the headers.
  text += "\r\n";
  const QByteArray body = BodyOnTheWire(m.BodyData);
  text += body + "\r\n" + "\r\n.\r\n";
  // The 7 are the body's CR LF plus the five bytes of CR LF . CR LF; a 100-byte body gives 107.
  return {text, static_cast<qint32>(body.size() + 7)};
}

}  // namespace brindale::mail
