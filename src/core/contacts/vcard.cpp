#include "core/contacts/vcard.h"

#include <QDate>
#include <QStringList>
#include <QUuid>

#include "core/contacts/address_book.h"

namespace brindale::contacts {
namespace {

using namespace column;

constexpr int kLineOctets = 75;

// A text value with the characters that have a meaning in a card escaped.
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

// Folds after 75 octets, never inside a UTF-8 sequence.
QByteArray Folded(const QString& line) {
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
        out += "\r\n ";
        width = 1;
      }
    }
    out += bytes[i];
    ++width;
  }
  return out + "\r\n";
}

QString Text(const entrybook::EntryFields& c, const QString& column) { return c.value(column).toString().trimmed(); }

QString FullName(const entrybook::EntryFields& c) {
  QStringList parts;
  for (const QString& col : {kFirstName, kMiddleName, kLastName})
    if (!Text(c, col).isEmpty()) parts << Text(c, col);
  return parts.isEmpty() ? Text(c, kDisplay) : parts.join(u' ');
}

QString Components(const QStringList& parts) {
  QStringList escaped;
  for (const QString& p : parts) escaped << Escaped(p);
  return escaped.join(u';');
}

void Add(QByteArray& card, const QString& name, const QString& value) {
  if (!value.isEmpty()) card += Folded(name + u':' + value);
}

void AddPhones(QByteArray& card, const entrybook::EntryFields& c) {
  const struct {
    const QString& column;
    const char* type;
  } phones[] = {{kHomePhone, "home,voice"}, {kHomeCell, "home,cell"}, {kHomeFax, "home,fax"},
                {kWorkPhone, "work,voice"}, {kWorkCell, "work,cell"}, {kWorkFax, "work,fax"}};
  for (const auto& p : phones)
    // Unquoted: quoted, the list is one value, which readers such as
    // Evolution's then match to no kind of phone.
    Add(card, QStringLiteral("TEL;TYPE=%1").arg(QLatin1String(p.type)), Escaped(Text(c, p.column)));
}

void AddAddress(QByteArray& card, const entrybook::EntryFields& c, const char* type, const QString& street,
                const QString& city, const QString& state, const QString& zip) {
  const QStringList parts{Text(c, street), Text(c, city), Text(c, state), Text(c, zip)};
  if (parts.join(QString()).isEmpty()) return;
  Add(card, QStringLiteral("ADR;TYPE=%1").arg(QLatin1String(type)),
      QStringLiteral(";;") + Components(parts) + QStringLiteral(";"));
}

}  // namespace

QByteArray ContactCard(const entrybook::EntryFields& c, const QString& uid) {
  QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  Add(card, QStringLiteral("UID"), Escaped(uid));
  card += Folded(QStringLiteral("FN:") + Escaped(FullName(c)));
  card += Folded(QStringLiteral("N:") +
                 Components({Text(c, kLastName), Text(c, kFirstName), Text(c, kMiddleName), QString(), QString()}));
  Add(card, QStringLiteral("NICKNAME"), Escaped(Text(c, kDisplay)));
  const QStringList emails = c.value(kEmail).toStringList();
  for (int i = 0; i < emails.size(); ++i)
    Add(card, i == 0 ? QStringLiteral("EMAIL;PREF=1") : QStringLiteral("EMAIL"), Escaped(emails[i].trimmed()));
  AddPhones(card, c);
  AddAddress(card, c, "home", kHomeAddress, kHomeCity, kHomeState, kHomeZip);
  AddAddress(card, c, "work", kWorkAddress, kWorkCity, kWorkState, kWorkZip);
  Add(card, QStringLiteral("ORG"), Escaped(Text(c, kCompany)));
  Add(card, QStringLiteral("TITLE"), Escaped(Text(c, kTitle)));
  const QDate birthday = c.value(kBirthdate).toDate();
  if (birthday.isValid() && birthday.year() > 0 && birthday.year() <= 9999)
    Add(card, QStringLiteral("BDAY"),
        birthday.toString(IsYearless(birthday) ? QStringLiteral("--MMdd") : QStringLiteral("yyyyMMdd")));
  Add(card, QStringLiteral("URL"), Escaped(Text(c, kHomeUrl)));
  Add(card, QStringLiteral("NOTE"), Escaped(c.value(kNotes).toString()));
  card += "END:VCARD\r\n";
  return card;
}

QByteArray ContactCards(const std::vector<entrybook::EntryFields>& contacts) {
  QByteArray all;
  for (const entrybook::EntryFields& c : contacts) all += ContactCard(c, ContactUid(c));
  return all;
}

QString ContactUid(const entrybook::EntryFields& contact) {
  static const QUuid kBrindaleContacts(QStringLiteral("{6f1d3c52-8a0e-4b7d-9c61-2f4e8b5a7d13}"));
  return QStringLiteral("urn:uuid:") +
         QUuid::createUuidV5(kBrindaleContacts, Text(contact, kDisplay)).toString(QUuid::WithoutBraces);
}

}  // namespace brindale::contacts
