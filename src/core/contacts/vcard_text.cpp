#include "core/contacts/vcard_text.h"

#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <utility>

namespace brindale::contacts {
namespace {

constexpr int kLineOctets = 75;

// Where the value starts: after the first colon outside double quotes; -1 without one.
qsizetype ValueStart(QStringView line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'"') quoted = !quoted;
    if (line[i] == u':' && !quoted) return i + 1;
  }
  return -1;
}

// Splits at `separator` outside double quotes.
QStringList SplitOutsideQuotes(const QString& text, QChar separator) {
  QStringList parts;
  QString current;
  bool quoted = false;
  for (const QChar c : text) {
    if (c == u'"') quoted = !quoted;
    if (c == separator && !quoted) {
      parts << current;
      current.clear();
    } else {
      current += c;
    }
  }
  parts << current;
  return parts;
}

// vCard 2.1's QUOTED-PRINTABLE: "=XX" is a byte, the bytes text in the
// property's CHARSET (UTF-8 when it names none Qt knows).
QString QuotedPrintable(const QString& value, const QString& charset) {
  const QByteArray in = value.toUtf8();
  QByteArray bytes;
  bytes.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const bool escaped = in[i] == '=' && i + 2 < in.size() && isxdigit(uchar(in[i + 1])) && isxdigit(uchar(in[i + 2]));
    if (escaped) {
      bytes += char(in.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      bytes += in[i];
    }
  }
  QStringDecoder decoder(charset.isEmpty() ? QByteArray("UTF-8") : charset.toLatin1());
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  return decoder.decode(bytes);
}

// A 2.1 parameter may be written bare: "QUOTED-PRINTABLE" for ENCODING=.
bool IsQuotedPrintable(QStringView head) {
  return head.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
}

// A parameter's key (upper case) and its values as written, quotes dropped.
std::pair<QString, QString> Parameter(const QString& param) {
  const qsizetype eq = param.indexOf(u'=');
  QString values = eq < 0 ? param : param.mid(eq + 1);
  values.remove(u'"');
  if (eq >= 0) return {param.left(eq).trimmed().toUpper(), values};
  return {IsQuotedPrintable(param) ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), values};
}

// Where the line end at `at` (CR LF, LF or CR) ends.
qsizetype PastLineEnd(const QByteArray& data, qsizetype at) {
  if (at < data.size() && data[at] == '\r') ++at;
  if (at < data.size() && data[at] == '\n') ++at;
  return at;
}

// The content line from `from` on, unfolded; `to` becomes where it ends,
// line end included.
QByteArray Unfolded(const QByteArray& data, qsizetype from, qsizetype& to) {
  QByteArray content;
  for (qsizetype at = from;;) {
    qsizetype end = at;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
    content.append(data.constData() + at, end - at);
    at = PastLineEnd(data, end);
    if (at < data.size() && (data[at] == ' ' || data[at] == '\t')) {
      ++at;  // a fold: the line goes on after the one white space
      continue;
    }
    to = at;
    return content;
  }
}

bool EndsQuotedPrintableLine(const QString& line) {
  return line.endsWith(u'=') && IsQuotedPrintable(QStringView(line).left(ValueStart(line)));
}

// The content lines of `data`: folded lines joined (the bytes first, so a
// fold inside a UTF-8 sequence still reads), then quoted-printable values
// broken with "=" at a line's end.
std::vector<CardLine> ContentLines(const QByteArray& data) {
  std::vector<CardLine> lines;
  bool pending = false;  // the last line's value goes on in the next
  for (qsizetype from = 0, to = 0; from < data.size(); from = to) {
    const QString text = QString::fromUtf8(Unfolded(data, from, to));
    if (pending) {
      lines.back().text += text;
      lines.back().to = to;
    } else {
      lines.push_back({text, from, to});
    }
    pending = EndsQuotedPrintableLine(lines.back().text);
    if (pending) lines.back().text.chop(1);
  }
  return lines;
}

bool Is(const CardLine& line, const char* upper) {
  return QStringView(line.text).trimmed().compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString Escaped(QString text) {
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u',', QStringLiteral("\\,"));
  text.replace(u';', QStringLiteral("\\;"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  text.replace(u'\r', QStringLiteral("\\n"));
  text.replace(u'\n', QStringLiteral("\\n"));
  // Other control characters have no place in a card (a NUL ends it for
  // many readers); a tab is white space there, kept as a space.
  text.replace(u'\t', u' ');
  text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  return text;
}

QString Unescaped(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
  }
  return out;
}

QStringList SplitValue(const QString& value, QChar separator) {
  QStringList parts;
  QString current;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size()) {
      current += value[i];
      current += value[++i];
    } else if (value[i] == separator) {
      parts << current;
      current.clear();
    } else {
      current += value[i];
    }
  }
  parts << current;
  return parts;
}

QByteArray Folded(const QString& line, const QByteArray& lineEnd) {
  const QByteArray bytes = line.toUtf8();
  QByteArray out;
  int width = 0;
  for (int i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool starts = (byte & 0xC0) != 0x80;
    if (starts) {
      int length = 1;
      if (byte >= 0xF0)
        length = 4;
      else if (byte >= 0xE0)
        length = 3;
      else if (byte >= 0xC0)
        length = 2;
      if (width + length > kLineOctets) {
        out += lineEnd + ' ';
        width = 1;
      }
    }
    out += bytes[i];
    ++width;
  }
  return out + lineEnd;
}

QByteArray CardText::LineEnd() const {
  const QByteArrayView begin = QByteArrayView(data).first(bodyFrom);
  if (begin.endsWith("\r\n")) return QByteArrayLiteral("\r\n");
  if (begin.endsWith('\n')) return QByteArrayLiteral("\n");
  return begin.endsWith('\r') ? QByteArrayLiteral("\r") : QByteArrayLiteral("\r\n");
}

std::optional<CardText> SplitCard(const QByteArray& data) {
  std::vector<CardLine> lines = ContentLines(data);
  const auto begin = std::find_if(lines.begin(), lines.end(), [](const CardLine& l) { return Is(l, "BEGIN:VCARD"); });
  if (begin == lines.end()) return std::nullopt;
  const auto end = std::find_if(begin + 1, lines.end(), [](const CardLine& l) { return Is(l, "END:VCARD"); });
  if (end == lines.end()) return std::nullopt;
  CardText card{data, {}, begin->to, end->from};
  card.lines.assign(std::make_move_iterator(begin + 1), std::make_move_iterator(end));
  return card;
}

std::optional<Property> ReadProperty(const QString& line) {
  const qsizetype valueStart = ValueStart(line);
  if (valueStart < 0) return std::nullopt;
  Property p;
  p.head = line.left(valueStart - 1);
  p.value = line.mid(valueStart);
  QStringList params = SplitOutsideQuotes(p.head, u';');
  p.name = params.takeFirst().toUpper();
  if (const qsizetype dot = p.name.indexOf(u'.'); dot >= 0) {
    p.group = p.head.left(dot);
    p.name = p.name.mid(dot + 1);
  }
  QString charset;
  for (const QString& param : std::as_const(params)) {
    const auto [key, values] = Parameter(param);
    if (key == QStringLiteral("TYPE")) {
      for (const QString& t : values.split(u',', Qt::SkipEmptyParts)) p.types << t.trimmed().toLower();
    } else if (key == QStringLiteral("PREF")) {
      p.pref = values.toInt();
    } else if (key == QStringLiteral("CHARSET")) {
      charset = values.trimmed();
    } else if (key == QStringLiteral("X-APPLE-OMIT-YEAR")) {
      p.omitYear = values.toInt();
    }
  }
  if (p.types.contains(QStringLiteral("pref"))) p.pref = std::min(p.pref, 1);
  p.quotedPrintable = IsQuotedPrintable(p.head);
  if (p.quotedPrintable) p.value = QuotedPrintable(p.value, charset);
  return p;
}

QString WithoutParameters(const QString& head,
                          const std::function<bool(const QString& key, const QString& value)>& dropped) {
  QStringList params = SplitOutsideQuotes(head, u';');
  QStringList kept{params.takeFirst()};
  for (const QString& param : std::as_const(params)) {
    const auto [key, values] = Parameter(param);
    if (!dropped(key, values)) kept << param;
  }
  return kept.join(u';');
}

}  // namespace brindale::contacts
