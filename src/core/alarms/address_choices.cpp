/*
 * Builds the alarm's list of e-mail addresses to tick from tblAddresses. Each contact gives one
 * row, showing "display (address)" with the first of its addresses. The rows are sorted by the
 * shown text, ignoring letter case. An empty address book gives a single row holding
 * kNoAddressesLine and no value. The ticked values come back as a comma-joined text.
 */
#include "core/alarms/address_choices.h"

#include <algorithm>

#include "core/storage/database.h"

namespace brindale::alarms {

Result<std::vector<AddressChoice>> AddressChoices(storage::Database& db) {
  auto set = db.Query(QStringLiteral("SELECT display, email FROM tblAddresses"));
  if (!set) return set.error();
  std::vector<AddressChoice> choices;
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) {
    // A contact keeps several addresses as one text, split by "/".
    const QString first = set->Field(1).toString().section(u'/', 0, 0).trimmed();
    // Contacts without any address are left out of the choices.
    if (first.isEmpty()) continue;
    choices.push_back({set->Field(0).toString() + QStringLiteral(" (") + first + u')', first});
  }
  // The stable sort keeps query order among entries whose shown text matches ignoring case.
  std::stable_sort(choices.begin(), choices.end(), [](const AddressChoice& a, const AddressChoice& b) {
    return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0;
  });
  return choices;
}

Result<bool> AddressBookEmpty(storage::Database& db) {
  auto count = db.Scalar(QStringLiteral("SELECT count(*) FROM tblAddresses"));
  if (!count) return count.error();
  return count->toLongLong() == 0;
}

Result<std::vector<TickRow>> AddressRows(storage::Database& db) {
  const auto empty = AddressBookEmpty(db);
  if (!empty) return empty.error();
  if (*empty) return std::vector<TickRow>{{{}, {{kNoAddressesLine, {}, {}}}, false, false, {}}};
  const auto choices = AddressChoices(db);
  if (!choices) return choices.error();
  std::vector<TickRow> rows;
  rows.reserve(choices->size());
  for (const AddressChoice& choice : *choices)
    rows.push_back({choice.address, {{choice.shown, {}, {}}}, false, true, {}});
  return rows;
}

QStringList ChosenAddresses(const TickListModel& rows) {
  QStringList chosen;
  // The values are the bare addresses stored in each row, not the shown text.
  for (const QVariant& address : rows.TickedValues()) chosen << address.toString();
  return chosen;
}

QString JoinedAddresses(const QStringList& chosen) { return chosen.join(u','); }

}  // namespace brindale::alarms
