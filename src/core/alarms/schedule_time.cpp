/*
 * Gives "now" from a clock that is passed in, as a floating wall-clock time, and the messages that
 * refuse a time or day already past.
 */
#include "core/alarms/schedule_time.h"

#include "core/storage/db_datetime.h"

namespace brindale::alarms {

QDateTime WallClockNow(const Clock& clock) {
  const QDateTime now = clock.Now();
  // Only the date and time of day are kept, dropping any time zone, so the result compares
  // directly with stored floating times.
  return storage::FloatingDateTime(now.date(), now.time());
}

bool IsBeforeNow(const QDateTime& floating, const Clock& clock) { return floating < WallClockNow(clock); }

UserMessage BackInTimeMessage(const QString& noun, const QString& title) {
  return {QStringLiteral("Unfortunately Brindale cannot send %1 back in time...").arg(noun),
          UserMessage::Icon::Warning,
          title,
          UserMessage::Buttons::Ok,
          {}};
}

std::optional<UserMessage> RefusePickedDay(QDate picked, const QString& noun, const Clock& clock) {
  // Today passes; an invalid date is refused in the same way as a past one.
  if (picked.isValid() && picked >= WallClockNow(clock).date()) return std::nullopt;
  return BackInTimeMessage(noun, kPickFutureDateTitle);
}

}  // namespace brindale::alarms
