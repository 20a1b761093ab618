/*
 * Sets how the generic entry book reads and writes tblAddresses: its columns, the questions it
 * asks, and a Shown/Stored pair. That pair converts the birthday, the show-birthday flag and the
 * e-mail list between their stored and shown forms, and passes every other column as text both
 * ways. The e-mail addresses are stored as one string with each address followed by '/', which is
 * why an address holding '/' is refused before it is listed. EmailList keeps the shown contact's
 * addresses in a TextRows with one picked row.
 */
#include "core/contacts/address_book.h"

#include "core/calendar/calendar_text.h"
#include "core/storage/db_datetime.h"

namespace brindale::contacts {
namespace {

using namespace column;

QVariant Shown(const QString& c, const QVariant& stored) {
  // A null birthdate becomes an invalid QDate, shown as unspecified; otherwise only the date part
  // of the stored date-time is kept.
  if (c == kBirthdate) return stored.isNull() ? QDate() : stored.toDateTime().date();
  // A null flag reads as false.
  if (c == kShowBirthday) return stored.isNull() ? false : stored.toBool();
  if (c == kEmail) return EmailsOf(stored.toString());
  return stored.toString();
}

QVariant Stored(const QString& c, const QVariant& shown) {
  if (c == kBirthdate) {
    const QDate day = shown.toDate();
    // An invalid date is stored as null, mirroring Shown, so an unspecified birthday stays
    // unspecified when read back.
    return day.isValid() ? QVariant(storage::ToDbText(day)) : QVariant();
  }
  if (c == kShowBirthday) return shown.toBool();
  if (c == kEmail) return StoredEmails(shown.toStringList());
  return shown.toString();
}

entrybook::EntryBookKind MakeKind() {
  entrybook::EntryBookKind k;
  k.table = QStringLiteral("tblAddresses");
  // The nick name column is the key and is not among the edited columns listed below.
  k.keyColumn = kDisplay;
  k.columns = {kFirstName,   kMiddleName, kLastName,  kBirthdate, kShowBirthday, kHomeUrl,  kEmail,   kHomeAddress,
               kHomeCity,    kHomeState,  kHomeZip,   kHomePhone, kHomeCell,     kHomeFax,  kCompany, kTitle,
               kWorkAddress, kWorkCity,   kWorkState, kWorkZip,   kWorkPhone,    kWorkCell, kWorkFax, kNotes};
  k.multiLineColumns = {kNotes};
  k.nameLength = kNickNameLength;
  k.quotesInName = true;
  k.nameQuestion = QStringLiteral("Please enter a nick name for your new contact");
  k.nameTitle = QStringLiteral("Enter Nick Name");
  k.nameTaken = {QStringLiteral("You already have a person with that NickName!"),
                 UserMessage::Icon::Critical,
                 QStringLiteral("NickName already exists!"),
                 UserMessage::Buttons::Ok,
                 {}};
  k.deleteQuestion = YesNoQuestion(QStringLiteral("Are you sure you want to delete this entry?"),
                                   QStringLiteral("Delete Address?"), UserMessage::Icon::Critical);
  k.discardQuestion =
      YesNoQuestion(QStringLiteral("Cancelling will discard any changed you made, do you want to proceed?"),
                    QStringLiteral("Discard Changes?"), UserMessage::Icon::Critical);
  k.shown = Shown;
  k.stored = Stored;
  return k;
}

}  // namespace

const entrybook::EntryBookKind& AddressBookKind() {
  // Built once on first use and shared by every caller.
  static const entrybook::EntryBookKind kind = MakeKind();
  return kind;
}

const std::vector<FieldName>& LimitedFields() {
  static const std::vector<FieldName> fields{
      {kFirstName, "first name"},   {kMiddleName, "middle name"},   {kLastName, "last name"},
      {kHomeUrl, "web address"},    {kHomeAddress, "home address"}, {kHomeCity, "home city"},
      {kHomeState, "home state"},   {kHomeZip, "home zip"},         {kHomePhone, "home phone"},
      {kHomeCell, "home cellular"}, {kHomeFax, "home fax"},         {kCompany, "company"},
      {kTitle, "title"},            {kWorkAddress, "office address"}, {kWorkCity, "office city"},
      {kWorkState, "office state"}, {kWorkZip, "office zip"},       {kWorkPhone, "office phone"},
      {kWorkCell, "office cellular"}, {kWorkFax, "office fax"}};
  return fields;
}

QString BirthdayLabel(QDate birthday) { return birthday.isValid() ? calendar::ShortDateText(birthday) : kUnspecified; }

QStringList EmailsOf(const QString& stored) {
  // Each address is stored followed by '/', so "A/B/" splits into "A", "B" and an empty last part.
  QStringList emails = stored.split(u'/');
  // The part after the last "/" is nothing.
  if (!emails.isEmpty() && emails.last().isEmpty()) emails.removeLast();
  return emails;
}

QString StoredEmails(const QStringList& emails) {
  QString stored;
  // Every address, the last included, gets a '/' after it, so an empty list is stored as an empty
  // string.
  for (const QString& e : emails) stored += e + u'/';
  return stored;
}

std::optional<UserMessage> EmailRefusal(const QString& typed) {
  // '/' separates the stored addresses, so an address holding one would read back as two.
  if (!typed.contains(u'/')) return std::nullopt;
  return UserMessage{QStringLiteral("Email addresses cannot contain '/'!"),
                     UserMessage::Icon::Critical,
                     QStringLiteral("Invalid Address"),
                     UserMessage::Buttons::Ok,
                     {}};
}

void EmailList::Fill(const QStringList& emails) {
  rows_.SetTexts(emails);
  // With no addresses, row 0 is off the list, which EmailList::Pick treats as none picked.
  rows_.Pick(0);
}

std::optional<UserMessage> EmailList::Add(const QString& typed) {
  // A refused address leaves the list and the picked row unchanged.
  if (auto refusal = EmailRefusal(typed)) return refusal;
  rows_.Append(typed);
  // The new address is the last row, so that row is picked.
  rows_.Pick(rows_.rowCount() - 1);
  return std::nullopt;
}

}  // namespace brindale::contacts
