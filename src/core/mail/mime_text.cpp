/*
 * Encodes text outside ASCII for mail. Header text becomes base64 encoded words cut on character
 * boundaries. Address lists are encoded display name by display name. Body lines become
 * quoted-printable with soft breaks.
 */
#include "core/mail/mime_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace brindale::mail {
namespace {

// 30 bytes make 40 base64 characters: a word of 52, a header line well
// inside the 76 characters allowed where encoded words stand.
constexpr qsizetype kWordBytes = 30;
constexpr qsizetype kQuotedLineChars = 75;  // the soft break "=" makes 76

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool StartsCharacter(char byte) { return (static_cast<quint8>(byte) & 0xC0) != 0x80; }

QString EncodedWord(const QByteArray& utf8) {
  return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(utf8.toBase64()) + QStringLiteral("?=");
}

}  // namespace

bool IsAscii(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QString HeaderText(const QString& text) {
  if (IsAscii(text)) return text;
  const QByteArray utf8 = text.toUtf8();
  QStringList words;
  for (qsizetype start = 0; start < utf8.size();) {
    qsizetype end = std::min(start + kWordBytes, utf8.size());
    while (end < utf8.size() && !StartsCharacter(utf8[end])) --end;
    words << EncodedWord(utf8.mid(start, end - start));
    start = end;
  }
  return words.join(QStringLiteral("\r\n "));
}

QString HeaderAddressList(const QString& list) {
  QStringList parts = list.split(QLatin1Char(','));
  for (QString& part : parts) {
    const qsizetype open = part.indexOf(QLatin1Char('<'));
    // A part with no "<", one that starts with "<", or one whose name is ASCII is left as written.
    if (open <= 0 || IsAscii(part.left(open))) continue;
    static const QRegularExpression visible(QStringLiteral("\\S"));
    const QString name = part.left(open);
    const qsizetype first = name.indexOf(visible);
    const qsizetype last = name.lastIndexOf(visible);
    QString shown = name.mid(first, last - first + 1);
    // Only the surrounding quotes are dropped; spaces before and after the name are kept around
    // the encoded words.
    if (shown.size() >= 2 && shown.startsWith(QLatin1Char('"')) && shown.endsWith(QLatin1Char('"')))
      shown = shown.mid(1, shown.size() - 2);
    part = name.left(first) + HeaderText(shown) + name.mid(last + 1) + part.mid(open);
  }
  return parts.join(QLatin1Char(','));
}

QList<QByteArray> QuotedPrintableLines(const QByteArray& line) {
  QList<QByteArray> lines;
  QByteArray current;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<quint8>(line[i]);
    const bool blank = byte == ' ' || byte == '\t';
    // A space or tab stays as is, except as the line's last byte, where it becomes =20 or =09.
    const bool plain = (byte >= 33 && byte <= 126 && byte != '=') || (blank && i + 1 < line.size());
    const QByteArray token = plain ? QByteArray(1, static_cast<char>(byte))
                                   : "=" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
    // A token that would push the line past 75 characters starts a new line, so an =XX is never
    // split and each line with its "=" stays within 76.
    if (current.size() + token.size() > kQuotedLineChars) {
      lines << current + "=";
      current.clear();
    }
    current += token;
  }
  lines << current;
  return lines;
}

}  // namespace brindale::mail
