#pragma once
// What goes over the wire for one message after the server's "354".
#include <QByteArray>
#include <QDateTime>
#include <QRandomGenerator64>
#include <QString>

#include "core/mail/mail_message.h"

namespace brindale::mail {

// The part of the sender address after its first "@", or all of it.
QString SenderDomain(const QString& fromEmail);

// "A.B.tpmail@domain" with A of 14 and B of 5 random digits, no brackets.
QString MakeMessageId(const QString& domain, QRandomGenerator64& random);

// "d mmm yy h:mm:ss" on a 24-hour clock, e.g. "7 Mar 05 14:03:09".
QString FormatDateHeader(const QDateTime& local);

// The body as CR LF lines; a line that starts with "." gets a second one so
// that a lone "." in the text cannot end the mail early. A body outside
// ASCII goes out quoted-printable (and its message says so in its headers);
// an ASCII body goes out as it is.
QByteArray BodyOnTheWire(const QString& bodyData);

struct MessageText {
  QByteArray bytes;      // headers, empty line, body, terminator
  qint32 progressTotal;  // body bytes + its CR LF + the five of the terminator
};

MessageText ComposeMessageText(const MailMessage& message, const QString& messageId, const QDateTime& now);

}  // namespace brindale::mail
