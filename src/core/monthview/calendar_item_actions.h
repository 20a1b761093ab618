#pragma once
// What the month view's clicks and context menu change or look up in the
// user database beside events: holiday details and hiding, and the contact
// behind a birthday (its e-mail address, hiding its birthday).
#include <QString>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::monthview {

// "<holiday> - <its details>", the message a click on a holiday shows.
Result<QString> HolidayMessage(storage::Database& db, const QString& holiday);
// The holiday leaves the calendar (the holiday manager can show it again).
Status HideHoliday(storage::Database& db, const QString& holiday);

// The contact's display name: a birthday's text up to "'s Birthday!".
QString BirthdayContact(const QString& birthdayText);
Status HideBirthday(storage::Database& db, const QString& contact);
// The contact's first e-mail address: the address book keeps each address
// followed by "/". Empty when the contact has none (or is not there).
Result<QString> ContactEmailAddress(storage::Database& db, const QString& contact);

}  // namespace brindale::monthview
