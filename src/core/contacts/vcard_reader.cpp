#include "core/contacts/vcard_reader.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <utility>

#include "core/calendar/view_years.h"
#include "core/contacts/address_book.h"

namespace brindale::contacts {
namespace {

using namespace column;

struct Property {
  QString name;       // upper case, group dropped
  QStringList types;  // lower case, from TYPE= and bare parameters
  int pref = 100;     // PREF=n; 1 is most preferred
  int omitYear = 0;   // X-APPLE-OMIT-YEAR=n: a BDAY in year n has none
  QString value;      // as written, escapes kept (quoted-printable decoded)
};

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

// The parts of a structured value, split at unescaped `separator`.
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
bool IsQuotedPrintable(const QString& head) {
  return head.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
}

std::optional<Property> ReadProperty(const QString& line) {
  const QStringList halves = SplitOutsideQuotes(line, u':');
  if (halves.size() < 2) return std::nullopt;
  Property p;
  p.value = line.mid(halves.front().size() + 1);
  QStringList head = SplitOutsideQuotes(halves.front(), u';');
  p.name = head.takeFirst().toUpper();
  if (const qsizetype dot = p.name.indexOf(u'.'); dot >= 0) p.name = p.name.mid(dot + 1);
  QString charset;
  for (const QString& param : std::as_const(head)) {
    const qsizetype eq = param.indexOf(u'=');
    const QString key = eq < 0 ? QStringLiteral("TYPE") : param.left(eq).toUpper();
    QString values = eq < 0 ? param : param.mid(eq + 1);
    values.remove(u'"');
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
  if (IsQuotedPrintable(halves.front())) p.value = QuotedPrintable(p.value, charset);
  return p;
}

// The lines of the first card, unfolded.
std::optional<QStringList> CardLines(const QByteArray& data) {
  QString text = QString::fromUtf8(data);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QStringLiteral("\n "), QString());
  text.replace(QStringLiteral("\n\t"), QString());
  QStringList lines;
  bool inside = false;
  QString pending;  // a quoted-printable line broken with "=" at its end
  for (QString line : text.split(u'\n')) {
    if (!pending.isEmpty()) line = std::exchange(pending, QString()) + line;
    if (line.endsWith(u'=') && IsQuotedPrintable(SplitOutsideQuotes(line, u':').front())) {
      pending = line.chopped(1);
      continue;
    }
    const QString upper = line.trimmed().toUpper();
    if (upper == QStringLiteral("BEGIN:VCARD")) {
      inside = true;
    } else if (upper == QStringLiteral("END:VCARD")) {
      if (inside) return lines;
    } else if (inside && !line.trimmed().isEmpty()) {
      lines << line;
    }
  }
  return std::nullopt;
}

QDate Birthday(const Property& p) {
  const QString value = Unescaped(p.value).trimmed();
  QString day = value;
  if (const qsizetype t = day.indexOf(u'T'); t >= 0) day = day.left(t);
  day.remove(u'-');
  if (value.startsWith(QStringLiteral("--")))
    return day.size() == 4 ? QDate(kYearlessBirthdayYear, day.left(2).toInt(), day.mid(2).toInt()) : QDate();
  const QDate date = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
  // Programs that cannot write a birthday without a year write one no one
  // was born in (0001, 1604; Apple's say which): outside the years the
  // calendar keeps, the year is taken as unknown.
  if (date.isValid() && (date.year() == p.omitYear || !calendar::IsInViewYears(date)))
    return QDate(kYearlessBirthdayYear, date.month(), date.day());
  return date;
}

// The phone column a TEL's types name; home and voice unless said otherwise.
const QString& PhoneColumn(const QStringList& types) {
  const bool work = types.contains(QStringLiteral("work"));
  if (types.contains(QStringLiteral("cell"))) return work ? kWorkCell : kHomeCell;
  if (types.contains(QStringLiteral("fax"))) return work ? kWorkFax : kHomeFax;
  return work ? kWorkPhone : kHomePhone;
}

void SetIfEmpty(entrybook::EntryFields& f, const QString& column, const QString& value) {
  if (f.value(column).toString().isEmpty() && !value.trimmed().isEmpty()) f.insert(column, value);
}

void ReadAddress(entrybook::EntryFields& f, const Property& p) {
  const bool work = p.types.contains(QStringLiteral("work"));
  const QStringList parts = SplitValue(p.value, u';');
  const QString* columns[] = {work ? &kWorkAddress : &kHomeAddress, work ? &kWorkCity : &kHomeCity,
                              work ? &kWorkState : &kHomeState, work ? &kWorkZip : &kHomeZip};
  bool empty = true;
  for (const QString* c : columns) empty = empty && f.value(*c).toString().isEmpty();
  if (!empty) return;  // a second address of the kind has no place
  for (int i = 0; i < 4; ++i) f.insert(*columns[i], Unescaped(parts.value(i + 2)));
}

// The nick name the address book keeps: the card's, else its full name,
// else its first address, quotes as a typed name has them.
QString DisplayOf(const entrybook::EntryFields& f, const QString& nick, const QString& fn) {
  QString display = nick.trimmed();
  if (display.isEmpty()) display = fn.trimmed();
  if (display.isEmpty())
    display = QStringList{f.value(kFirstName).toString(), f.value(kLastName).toString()}.join(u' ').trimmed();
  if (display.isEmpty()) display = f.value(kEmail).toStringList().value(0);
  if (display.isEmpty()) display = QStringLiteral("Contact");
  display.replace(u'"', QStringLiteral("''"));
  display.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
  return display.left(kNickNameLength).trimmed();
}

// A field longer than the address book holds is refused, not cut: a cut
// copy would go back over the server's whole one with the next change here.
Status CheckLengths(const entrybook::EntryFields& f) {
  for (const FieldName& field : LimitedFields())
    if (f.value(field.column).toString().size() > kMaxFieldLength)
      return MakeError(1, QStringLiteral("the %1 of the contact \"%2\" is longer than the %3 characters the "
                                         "address book keeps")
                              .arg(QLatin1String(field.name), f.value(kDisplay).toString())
                              .arg(kMaxFieldLength));
  return Status::Ok();
}

}  // namespace

Result<ReadCard> ReadContactCard(const QByteArray& data) {
  const std::optional<QStringList> lines = CardLines(data);
  if (!lines) return MakeError(1, QStringLiteral("it holds no vCard"));
  ReadCard card;
  entrybook::EntryFields& f = card.fields;
  for (const QString& c : AddressBookKind().columns) f.insert(c, QString());
  f.insert(kBirthdate, QDate());
  f.insert(kShowBirthday, false);
  QString nick, fn;
  std::vector<std::pair<int, QString>> emails;
  for (const QString& line : *lines) {
    const std::optional<Property> p = ReadProperty(line);
    if (!p) continue;
    const QString& n = p->name;
    if (n == QStringLiteral("UID")) {
      card.uid = Unescaped(p->value).trimmed();
    } else if (n == QStringLiteral("FN")) {
      fn = Unescaped(p->value);
    } else if (n == QStringLiteral("NICKNAME")) {
      if (nick.isEmpty()) nick = Unescaped(p->value);
    } else if (n == QStringLiteral("N")) {
      const QStringList parts = SplitValue(p->value, u';');
      f.insert(kLastName, Unescaped(parts.value(0)));
      f.insert(kFirstName, Unescaped(parts.value(1)));
      f.insert(kMiddleName, Unescaped(parts.value(2)));
    } else if (n == QStringLiteral("EMAIL")) {
      const QString address = Unescaped(p->value).trimmed();
      // "/" parts the stored list: an address holding one cannot be kept.
      if (!address.isEmpty() && !address.contains(u'/')) emails.emplace_back(p->pref, address);
    } else if (n == QStringLiteral("TEL")) {
      QString number = Unescaped(p->value).trimmed();
      if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) number = number.mid(4);
      SetIfEmpty(f, PhoneColumn(p->types), number);
    } else if (n == QStringLiteral("ADR")) {
      ReadAddress(f, *p);
    } else if (n == QStringLiteral("ORG")) {
      QStringList parts;
      for (const QString& part : SplitValue(p->value, u';'))
        if (!part.trimmed().isEmpty()) parts << Unescaped(part);
      SetIfEmpty(f, kCompany, parts.join(QStringLiteral("; ")));
    } else if (n == QStringLiteral("TITLE")) {
      SetIfEmpty(f, kTitle, Unescaped(p->value));
    } else if (n == QStringLiteral("URL")) {
      SetIfEmpty(f, kHomeUrl, Unescaped(p->value));
    } else if (n == QStringLiteral("NOTE")) {
      SetIfEmpty(f, kNotes, Unescaped(p->value));
    } else if (n == QStringLiteral("BDAY")) {
      f.insert(kBirthdate, Birthday(*p));
    }
  }
  std::stable_sort(emails.begin(), emails.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList addresses;
  for (const auto& e : emails) addresses << e.second;
  f.insert(kEmail, addresses);
  f.insert(kDisplay, DisplayOf(f, nick, fn));
  if (Status s = CheckLengths(f); !s) return s.error();
  return card;
}

}  // namespace brindale::contacts
