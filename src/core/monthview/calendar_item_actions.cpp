/*
 * Looks up and changes the user-database rows behind holidays and birthdays on the month view. It
 * reads a holiday's details from the holiday rows and hides a holiday in tblEvents. For a birthday
 * contact in tblAddresses it gives the display name and e-mail address and clears the showbirthday
 * flag.
 */
#include "core/monthview/calendar_item_actions.h"

#include "core/calendar/holidays.h"
#include "core/storage/database.h"

namespace brindale::monthview {
namespace {

const QString kBirthdayMark = QStringLiteral("'s Birthday!");
const QChar kAddressEnd(u'/');

}  // namespace

Result<QString> HolidayMessage(storage::Database& db, const QString& holiday) {
  auto rows = calendar::ReadHolidayRows(db, true);
  if (!rows) return rows.error();
  QString details;
  for (const calendar::HolidayRecord& row : *rows) {
    // The first row whose description matches exactly gives the details. With no match, the
    // message ends in " - ".
    if (row.description != holiday) continue;
    details = row.details;
    break;
  }
  return holiday + QStringLiteral(" - ") + details;
}

Status HideHoliday(storage::Database& db, const QString& holiday) {
  // Only the holiday row: an event the user named like a holiday stays.
  return db.Execute(
      QStringLiteral("UPDATE tblEvents SET showoncalendar = 0 WHERE type = 'holiday' AND description = ?"), {holiday});
}

QString BirthdayContact(const QString& birthdayText) {
  const qsizetype end = birthdayText.indexOf(kBirthdayMark);
  // Text without the mark is taken whole, while "X's Birthday!" gives "X".
  return end < 0 ? birthdayText : birthdayText.left(end);
}

Status HideBirthday(storage::Database& db, const QString& contact) {
  return db.Execute(QStringLiteral("UPDATE tblAddresses SET showbirthday = 0 WHERE display = ?"), {contact});
}

Result<QString> ContactEmailAddress(storage::Database& db, const QString& contact) {
  auto email = db.Scalar(QStringLiteral("SELECT email FROM tblAddresses WHERE display = ? LIMIT 1"), {contact});
  if (!email) return email.error();
  const QString text = email->toString();
  const qsizetype end = text.indexOf(kAddressEnd);
  // Only the text before the first "/" counts. An address with no "/" gives empty text.
  return end < 0 ? QString() : text.left(end);
}

}  // namespace brindale::monthview
