/*
 * Checks a new alarm's values in the order its window meets them: time, then repeat count, then
 * the database write. Each refusal returns through Refused with the outcome built so far. On
 * success the outcome holds the new alarmids.
 */
#include "core/alarms/new_alarm.h"

#include "core/alarms/alarm_rows.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/event_records.h"
#include "core/calendar/event_repeats.h"
#include "core/calendar/view_years.h"

namespace brindale::alarms {

SaveOutcome SaveNewAlarm(storage::Database& db, const NewAlarm& alarm, const QString& user, const Clock& clock) {
  SaveOutcome saved;
  // An invalid composed time or one before the clock's now is refused before the texts are
  // cleaned, so saved.texts stays empty in that case.
  const QDateTime when = calendar::ComposeClockTime(alarm.time);
  if (!when.isValid() || IsBeforeNow(when, clock))
    return Refused(saved, BackInTimeMessage(QStringLiteral("alarms"), kInvalidTimeTitle));
  const QString subject = calendar::OneLineInput(calendar::ReplaceDoubleQuotes(alarm.subject));
  const QString details = calendar::ReplaceDoubleQuotes(alarm.details);
  // Set before the count check, so a refused count still hands back the cleaned texts.
  saved.texts = {{FormField::Subject, subject}, {FormField::Details, details}};
  // A repeat text that names no known kind counts as one time.
  const calendar::RepeatKind kind = calendar::RepeatKindFromText(alarm.repeat).value_or(calendar::RepeatKind::OneTime);
  // "One Time" writes one row whatever the count box holds.
  Result<int> count = kind == calendar::RepeatKind::OneTime ? Result<int>(0) : calendar::ParseRepeatCount(alarm.count);
  std::vector<QDateTime> times;
  if (count) {
    // Even when the count parses, it is refused if the last repeat falls outside the years the
    // views accept.
    times = calendar::OccurrenceTimes(when, kind, *count);
    // Years of five digits would not read back as times, and sort before today.
    if (!calendar::IsInViewYears(times.back().date())) count = calendar::BadRepeatCount();
  }
  // The refusal names FormField::Count, so the window moves the focus to the count box.
  if (!count)
    return Refused(saved, MessageOfError(count.error(), UserMessage::Icon::Warning, {}), FormField::Count, true);
  AlarmRow row;
  row.user = user;
  row.subject = subject;
  row.details = details;
  // An empty sound is stored as null, so the table records no sound.
  row.alarmSound = alarm.sound.isEmpty() ? QString() : alarm.sound;
  // Only a repeating kind links its rows into a series; "One Time" writes BaseID 0.
  const auto ids = AddAlarmSeries(db, row, times, kind != calendar::RepeatKind::OneTime);
  if (!ids)
    return Refused(saved, MessageOfError(ids.error(), UserMessage::Icon::Critical, QStringLiteral("Create New Alarm")));
  saved.ids = *ids;
  return saved;
}

}  // namespace brindale::alarms
