#include "core/alarms/schedule_time.h"

#include "core/calendar/event_repeats.h"
#include "core/storage/db_datetime.h"

namespace brindale::alarms {

QStringList HourChoices() {
  QStringList hours;
  for (int h = 1; h <= 12; ++h) hours << QString::number(h);
  return hours;
}

QStringList MinuteChoices() {
  QStringList minutes{QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")};
  for (int m = 1; m <= 59; ++m) minutes << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
  return minutes;
}

QStringList AmPmChoices() { return {QStringLiteral("AM"), QStringLiteral("PM")}; }

QDateTime ComposedTime(const ClockTime& time) {
  bool hourOk = false, minuteOk = false;
  const int hour = time.hour.toInt(&hourOk);
  const int minute = time.minute.toInt(&minuteOk);
  const bool pm = time.amPm == QStringLiteral("PM");
  if (!time.date.isValid() || !hourOk || !minuteOk || hour < 1 || hour > 12 || minute < 0 || minute > 59 ||
      (!pm && time.amPm != QStringLiteral("AM")))
    return {};
  return calendar::ComposeEventTime(time.date, hour, minute, pm);
}

QDateTime WallClockNow(const Clock& clock) {
  const QDateTime now = clock.Now();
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
  if (picked.isValid() && picked >= WallClockNow(clock).date()) return std::nullopt;
  return BackInTimeMessage(noun, kPickFutureDateTitle);
}

}  // namespace brindale::alarms
