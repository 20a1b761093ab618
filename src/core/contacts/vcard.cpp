/*
 * Writes contacts as vCard text. ContactCard appends each property in a fixed order to a byte
 * array and skips any property whose value is empty. ContactCards joins one card per contact, each
 * with a UID made from its nick name. Field values are trimmed and passed through Escaped, and
 * every line goes through Folded. The UID is a name-based UUID, so the same nick name always gives
 * the same UID.
 */
#include "core/contacts/vcard.h"

#include <QDate>
#include <QStringList>
#include <QUuid>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard_text.h"

namespace brindale::contacts {
namespace {

using namespace column;

// A missing column reads as an empty string.
QString Text(const entrybook::EntryFields& c, const QString& column) { return c.value(column).toString().trimmed(); }

QString FullName(const entrybook::EntryFields& c) {
  QStringList parts;
  for (const QString& col : {kFirstName, kMiddleName, kLastName})
    if (!Text(c, col).isEmpty()) parts << Text(c, col);
  // With no first, middle or last name, the nick name stands in as the full name; FN is written
  // even when empty, as vCard 4.0 requires one.
  return parts.isEmpty() ? Text(c, kDisplay) : parts.join(u' ');
}

// The parts are escaped one by one and then joined with ';', the separator of structured values.
QString Components(const QStringList& parts) {
  QStringList escaped;
  for (const QString& p : parts) escaped << Escaped(p);
  return escaped.join(u';');
}

void Add(QByteArray& card, const QString& name, const QString& value) {
  // An empty value adds nothing, so an unset field leaves no property behind.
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
  // No ADR when all four parts are empty; otherwise the post office box, extended address and
  // country stay empty, so street, city, state and zip become ";;street;city;state;zip;".
  if (parts.join(QString()).isEmpty()) return;
  Add(card, QStringLiteral("ADR;TYPE=%1").arg(QLatin1String(type)),
      QStringLiteral(";;") + Components(parts) + QStringLiteral(";"));
}

}  // namespace

QByteArray ContactCard(const entrybook::EntryFields& c, const QString& uid) {
  QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  Add(card, QStringLiteral("UID"), Escaped(uid));
  card += Folded(QStringLiteral("FN:") + Escaped(FullName(c)));
  // N lists the family, given and additional names, followed by empty prefix and suffix parts.
  card += Folded(QStringLiteral("N:") +
                 Components({Text(c, kLastName), Text(c, kFirstName), Text(c, kMiddleName), QString(), QString()}));
  Add(card, QStringLiteral("NICKNAME"), Escaped(Text(c, kDisplay)));
  const QStringList emails = c.value(kEmail).toStringList();
  // The first address is marked PREF=1, the preferred one.
  for (int i = 0; i < emails.size(); ++i)
    Add(card, i == 0 ? QStringLiteral("EMAIL;PREF=1") : QStringLiteral("EMAIL"), Escaped(emails[i].trimmed()));
  AddPhones(card, c);
  AddAddress(card, c, "home", kHomeAddress, kHomeCity, kHomeState, kHomeZip);
  AddAddress(card, c, "work", kWorkAddress, kWorkCity, kWorkState, kWorkZip);
  Add(card, QStringLiteral("ORG"), Escaped(Text(c, kCompany)));
  Add(card, QStringLiteral("TITLE"), Escaped(Text(c, kTitle)));
  const QDate birthday = c.value(kBirthdate).toDate();
  // Years outside 1 to 9999 do not fit the four-digit form, so such a birthday is left out; a
  // birthday in kYearlessBirthdayYear drops its year, so 29 February 1904 becomes "--0229".
  if (birthday.isValid() && birthday.year() > 0 && birthday.year() <= 9999)
    Add(card, QStringLiteral("BDAY"),
        birthday.toString(IsYearless(birthday) ? QStringLiteral("--MMdd") : QStringLiteral("yyyyMMdd")));
  Add(card, QStringLiteral("URL"), Escaped(Text(c, kHomeUrl)));
  // The notes are escaped but, unlike the other fields, not trimmed.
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
  // A fixed namespace UUID with a version 5 UUID makes the UID depend only on the nick name, so it
  // is the same on every run and machine.
  static const QUuid kBrindaleContacts(QStringLiteral("{6f1d3c52-8a0e-4b7d-9c61-2f4e8b5a7d13}"));
  return QStringLiteral("urn:uuid:") +
         QUuid::createUuidV5(kBrindaleContacts, Text(contact, kDisplay)).toString(QUuid::WithoutBraces);
}

}  // namespace brindale::contacts
