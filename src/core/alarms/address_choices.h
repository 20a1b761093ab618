#pragma once
// The address chooser's list: one line per contact of the address book
// that has an e-mail address, with the contact's first address.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

struct AddressChoice {
  QString shown;    // "display (address)"
  QString address;  // the first of the contact's addresses
};

inline const QString kNoAddressesLine = QStringLiteral("No addresses in address book yet!");

// Sorted by the shown text, letter case aside. Empty when the book has no
// contact; contacts without an address are left out.
Result<std::vector<AddressChoice>> AddressChoices(storage::Database& db);
// True when the address book has no contact at all (the chooser then shows
// kNoAddressesLine).
Result<bool> AddressBookEmpty(storage::Database& db);

// What the chooser answers: the chosen addresses joined by ",".
QString JoinedAddresses(const QStringList& chosen);

}  // namespace brindale::alarms
