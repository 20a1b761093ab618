#pragma once
// The address chooser's list: one line per contact of the address book
// that has an e-mail address, with the contact's first address.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/util/result.h"
#include "core/util/tick_list_model.h"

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

// The chooser's rows: a choice each, none ticked, its address the tick's
// value; for an empty book the one line kNoAddressesLine, without a box
// (ticking it would choose no address).
Result<std::vector<TickRow>> AddressRows(storage::Database& db);
// The ticked addresses in list order.
QStringList ChosenAddresses(const TickListModel& rows);

// What the chooser answers: the chosen addresses joined by ",".
QString JoinedAddresses(const QStringList& chosen);

}  // namespace brindale::alarms
