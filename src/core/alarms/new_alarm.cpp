#include "core/alarms/new_alarm.h"

#include "core/alarms/alarm_rows.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/event_records.h"
#include "core/calendar/event_repeats.h"
#include "core/calendar/view_years.h"

namespace brindale::alarms {

QStringList RepeatChoices() {
  QStringList kinds;
  for (auto kind : {calendar::RepeatKind::OneTime, calendar::RepeatKind::Hourly, calendar::RepeatKind::Daily,
                    calendar::RepeatKind::Weekly, calendar::RepeatKind::Monthly, calendar::RepeatKind::Yearly})
    kinds << calendar::RepeatKindText(kind);
  return kinds;
}

AlarmSaved SaveNewAlarm(storage::Database& db, const NewAlarm& alarm, const QString& user, const Clock& clock) {
  AlarmSaved saved;
  const QDateTime when = ComposedTime(alarm.time);
  if (!when.isValid() || IsBeforeNow(when, clock)) {
    saved.refusal = BackInTimeMessage(QStringLiteral("alarms"), kInvalidTimeTitle);
    return saved;
  }
  saved.subject = calendar::OneLineInput(calendar::ReplaceDoubleQuotes(alarm.subject));
  saved.details = calendar::ReplaceDoubleQuotes(alarm.details);
  const calendar::RepeatKind kind = calendar::RepeatKindFromText(alarm.repeat).value_or(calendar::RepeatKind::OneTime);
  // "One Time" writes one row whatever the count box holds.
  Result<int> count = kind == calendar::RepeatKind::OneTime ? Result<int>(0) : calendar::ParseRepeatCount(alarm.count);
  std::vector<QDateTime> times;
  if (count) {
    times = calendar::OccurrenceTimes(when, kind, *count);
    // Years of five digits would not read back as times, and sort before today.
    if (!calendar::IsInViewYears(times.back().date())) count = calendar::BadRepeatCount();
  }
  if (!count) {
    saved.refusal = MessageOfError(count.error(), UserMessage::Icon::Warning, {});
    saved.focusCount = true;
    return saved;
  }
  AlarmRow row;
  row.user = user;
  row.subject = *saved.subject;
  row.details = *saved.details;
  row.alarmSound = alarm.sound.isEmpty() ? QString() : alarm.sound;
  const auto ids = AddAlarmSeries(db, row, times, kind != calendar::RepeatKind::OneTime);
  if (!ids) {
    saved.refusal = MessageOfError(ids.error(), UserMessage::Icon::Critical, QStringLiteral("Create New Alarm"));
    return saved;
  }
  saved.alarmIDs = *ids;
  return saved;
}

}  // namespace brindale::alarms
