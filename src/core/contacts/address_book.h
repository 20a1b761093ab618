#pragma once
// The address book's entries: contacts by nick name in tblAddresses, their
// birthday and e-mail list as the window shows them, and the rules of its
// buttons.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/entrybook/entry_book.h"
#include "core/util/text_rows.h"

namespace brindale::contacts {

// Column names as stored.
namespace column {
inline const QString kDisplay = QStringLiteral("display");
inline const QString kFirstName = QStringLiteral("firstname");
inline const QString kMiddleName = QStringLiteral("middlename");
inline const QString kLastName = QStringLiteral("lastname");
inline const QString kBirthdate = QStringLiteral("birthdate");        // shown as a QDate; invalid: unspecified
inline const QString kShowBirthday = QStringLiteral("showbirthday");  // bool
inline const QString kHomeUrl = QStringLiteral("homeurl");
inline const QString kEmail = QStringLiteral("email");  // shown as a QStringList
inline const QString kHomeAddress = QStringLiteral("homeaddress");
inline const QString kHomeCity = QStringLiteral("homecity");
inline const QString kHomeState = QStringLiteral("homestate");
inline const QString kHomeZip = QStringLiteral("homezip");
inline const QString kHomePhone = QStringLiteral("homephone");
inline const QString kHomeCell = QStringLiteral("homecell");
inline const QString kHomeFax = QStringLiteral("homefax");
inline const QString kCompany = QStringLiteral("company");
inline const QString kTitle = QStringLiteral("Title");
inline const QString kWorkAddress = QStringLiteral("workaddress");
inline const QString kWorkCity = QStringLiteral("workcity");
inline const QString kWorkState = QStringLiteral("workstate");
inline const QString kWorkZip = QStringLiteral("workzip");
inline const QString kWorkPhone = QStringLiteral("workphone");
inline const QString kWorkCell = QStringLiteral("workcell");
inline const QString kWorkFax = QStringLiteral("workfax");
inline const QString kNotes = QStringLiteral("notes");
}  // namespace column

const entrybook::EntryBookKind& AddressBookKind();

// The nick name is cut to this as it is typed.
inline constexpr int kNickNameLength = 35;
// The longest text a one-line field of a contact holds (notes and the
// e-mail list are not limited), as the window's boxes take it.
inline constexpr int kMaxFieldLength = 255;
// The one-line fields kMaxFieldLength holds, with their names for messages.
struct FieldName {
  const QString& column;
  const char* name;
};
const std::vector<FieldName>& LimitedFields();

// A birthday without a year (a card's "--MMDD") is kept in this year, as
// the date column holds no day without one: a leap year, so 29 February
// fits, and one the address book's date picker offers.
inline constexpr int kYearlessBirthdayYear = 1904;
inline bool IsYearless(QDate birthday) { return birthday.year() == kYearlessBirthdayYear; }

inline const QString kUnspecified = QStringLiteral("Unspecified");
// "Unspecified" or the birthday as a short date.
QString BirthdayLabel(QDate birthday);

// "A/B/" <-> {"A", "B"}.
QStringList EmailsOf(const QString& stored);
QString StoredEmails(const QStringList& emails);

inline const QString kEmailQuestion = QStringLiteral("Please enter the e-mail address you would like to add.");
inline const QString kEmailTitle = QStringLiteral("Enter E-Mail Address");
// Why a typed address cannot be listed, if it cannot.
std::optional<UserMessage> EmailRefusal(const QString& typed);

// The e-mail addresses of the contact shown, as its list shows them, and
// the one picked: Del takes it off, Compose writes to it.
class EmailList {
 public:
  // A contact's addresses; the first is picked.
  void Fill(const QStringList& emails);
  // Lists a typed address at the end and picks it; the refusal when it
  // cannot be listed.
  std::optional<UserMessage> Add(const QString& typed);
  // Takes the picked address off; the one after it (or, at the end, the one
  // before) is picked next. False with none picked.
  bool DeletePicked() { return rows_.RemovePicked(); }
  // The list's selection moved to `row`; off the list: none.
  void Pick(int row) { rows_.Pick(row); }
  int picked() const { return rows_.picked(); }
  // Empty with none picked.
  QString PickedAddress() const { return rows_.PickedText(); }
  QStringList emails() const { return rows_.texts(); }
  TextRows& rows() { return rows_; }

 private:
  TextRows rows_;
};

}  // namespace brindale::contacts
