#pragma once
// Text outside ASCII in a mail: header words encoded as RFC 2047 encoded
// words and body lines as quoted-printable, so the message stays 7-bit on
// the wire (the control greets with HELO and may not send 8-bit data)
// and every receiving program knows the text is UTF-8. ASCII text is
// never touched by these.
#include <QByteArray>
#include <QList>
#include <QString>

namespace brindale::mail {

bool IsAscii(const QString& text);

// The text unchanged when it is ASCII; otherwise "=?UTF-8?B?...?=" words,
// each of whole characters, one per folded line.
QString HeaderText(const QString& text);

// "Name <addr>, Other <addr>" with each display name through HeaderText
// (surrounding quotes dropped where it must be encoded); addresses as given.
QString HeaderAddressList(const QString& list);

// One body line (UTF-8, no line end) as quoted-printable lines of at most
// 76 characters, all but the last ending in the soft break "=".
QList<QByteArray> QuotedPrintableLines(const QByteArray& line);

}  // namespace brindale::mail
