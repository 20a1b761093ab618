#include "core/contacts/vcard_reader.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

#include "core/calendar/view_years.h"
#include "core/contacts/address_book.h"
#include "core/contacts/vcard_text.h"

namespace brindale::contacts {
namespace {

using namespace column;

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

// Whether it filled the field.
bool SetIfEmpty(entrybook::EntryFields& f, const QString& column, const QString& value) {
  if (!f.value(column).toString().isEmpty() || value.trimmed().isEmpty()) return false;
  f.insert(column, value);
  return true;
}

// Whether it filled the kind's address.
bool ReadAddress(entrybook::EntryFields& f, const Property& p, const std::array<const QString*, 4>& columns) {
  const QStringList parts = SplitValue(p.value, u';');
  bool empty = true;
  for (const QString* c : columns) empty = empty && f.value(*c).toString().isEmpty();
  if (!empty) return false;  // a second address of the kind has no place
  bool filled = false;
  for (int i = 0; i < 4; ++i) {
    f.insert(*columns[i], Unescaped(parts.value(i + 2)));
    filled = filled || !f.value(*columns[i]).toString().isEmpty();
  }
  return filled;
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

// Reads a card's properties in order into the address book's fields,
// noting where each came from.
class CardReader {
 public:
  explicit CardReader(FieldSources& sources) : sources_(sources) {
    for (const QString& c : AddressBookKind().columns) f_.insert(c, QString());
    f_.insert(kBirthdate, QDate());
    f_.insert(kShowBirthday, false);
  }

  void Read(const Property& p, int line) {
    const QString& n = p.name;
    if (n == QStringLiteral("UID")) {
      uid_ = Unescaped(p.value).trimmed();
    } else if (n == QStringLiteral("FN")) {
      fn_ = Unescaped(p.value);
      sources_.formattedName = line;
    } else if (n == QStringLiteral("NICKNAME")) {
      ReadNickname(p, line);
    } else if (n == QStringLiteral("N")) {
      const QStringList parts = SplitValue(p.value, u';');
      const QString* columns[] = {&kLastName, &kFirstName, &kMiddleName};
      for (int i = 0; i < 3; ++i) Set(*columns[i], Unescaped(parts.value(i)), line);
    } else if (n == QStringLiteral("EMAIL")) {
      const QString address = Unescaped(p.value).trimmed();
      // "/" parts the stored list: an address holding one cannot be kept.
      if (!address.isEmpty() && !address.contains(u'/')) emails_.push_back({p.pref, address, line});
    } else if (n == QStringLiteral("TEL")) {
      QString number = Unescaped(p.value).trimmed();
      if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) number = number.mid(4);
      SetFirst(PhoneColumn(p.types), number, line);
    } else if (n == QStringLiteral("ADR")) {
      const bool work = p.types.contains(QStringLiteral("work"));
      const std::array<const QString*, 4> columns{work ? &kWorkAddress : &kHomeAddress, work ? &kWorkCity : &kHomeCity,
                                                  work ? &kWorkState : &kHomeState, work ? &kWorkZip : &kHomeZip};
      const bool filled = ReadAddress(f_, p, columns);
      for (const QString* c : columns) Note(*c, line, filled);
    } else if (n == QStringLiteral("ORG")) {
      QStringList parts;
      for (const QString& part : SplitValue(p.value, u';'))
        if (!part.trimmed().isEmpty()) parts << Unescaped(part);
      SetFirst(kCompany, parts.join(QStringLiteral("; ")), line);
    } else {
      ReadOther(p, line);
    }
  }

  Result<ReadCard> Finish() {
    std::stable_sort(emails_.begin(), emails_.end(), [](const Email& a, const Email& b) { return a.pref < b.pref; });
    QStringList addresses;
    for (const Email& e : emails_) {
      addresses << e.address;
      sources_.emails.push_back(e.line);
    }
    f_.insert(kEmail, addresses);
    f_.insert(kDisplay, DisplayOf(f_, nick_, fn_));
    if (Status s = CheckLengths(f_); !s) return s.error();
    return ReadCard{f_, uid_};
  }

 private:
  struct Email {
    int pref;
    QString address;
    int line;
  };

  void ReadOther(const Property& p, int line) {
    const QString& n = p.name;
    if (n == QStringLiteral("TITLE")) {
      SetFirst(kTitle, Unescaped(p.value), line);
    } else if (n == QStringLiteral("URL")) {
      SetFirst(kHomeUrl, Unescaped(p.value), line);
    } else if (n == QStringLiteral("NOTE")) {
      SetFirst(kNotes, Unescaped(p.value), line);
    } else if (n == QStringLiteral("BDAY")) {
      f_.insert(kBirthdate, Birthday(p));
      Note(kBirthdate, line, true);
    }
  }

  void ReadNickname(const Property& p, int line) {
    if (!nick_.isEmpty()) return;
    nick_ = Unescaped(p.value);
    Note(kDisplay, line, !nick_.isEmpty());
  }

  // The last property of the kind gives the field.
  void Set(const QString& column, const QString& value, int line) {
    f_.insert(column, value);
    Note(column, line, true);
  }

  // The first property of the kind with a value gives the field.
  void SetFirst(const QString& column, const QString& value, int line) {
    Note(column, line, SetIfEmpty(f_, column, value));
  }

  void Note(const QString& column, int line, bool filled) {
    if (filled || !sources_.lines.contains(column)) sources_.lines.insert(column, line);
  }

  FieldSources& sources_;
  entrybook::EntryFields f_;
  QString uid_, nick_, fn_;
  std::vector<Email> emails_;
};

}  // namespace

Result<ReadCard> ReadContactCard(const QByteArray& data) {
  const std::optional<CardText> card = SplitCard(data);
  if (!card) return MakeError(1, QStringLiteral("it holds no vCard"));
  return ReadCardLines(card->lines);
}

Result<ReadCard> ReadCardLines(const std::vector<CardLine>& lines, FieldSources* sources) {
  FieldSources unwanted;
  CardReader reader(sources ? *sources : unwanted);
  for (int i = 0; i < int(lines.size()); ++i)
    if (const std::optional<Property> p = ReadProperty(lines[i].text)) reader.Read(*p, i);
  return reader.Finish();
}

}  // namespace brindale::contacts
