/*
 * Turns the editor's repeat choice and count box into the list of occurrence times, all floating
 * date-times built through storage::FloatingDateTime. ParseRepeatCount gives the count,
 * OccurrenceTimes builds the list and Step computes each time from the first.
 */
#include "core/calendar/event_repeats.h"

#include <cmath>

#include "core/storage/db_datetime.h"

namespace brindale::calendar {
namespace {

// Kept in RepeatKind's order: a text's index is the enum's value, which both RepeatKindFromText
// and RepeatKindText rely on.
const QString kKindTexts[] = {QStringLiteral("One Time"), QStringLiteral("Hourly"),  QStringLiteral("Daily"),
                              QStringLiteral("Weekly"),   QStringLiteral("Monthly"), QStringLiteral("Yearly")};

// Wall-clock arithmetic on floating times: an occurrence keeps the clock
// time it was given, and hours are clock hours, whatever daylight saving
// does in between.
QDateTime Step(const QDateTime& first, RepeatKind kind, int i) {
  // Each step counts from the first time, not the previous one, so a monthly series from 31
  // January 2026 gives 28 February, then 31 March.
  const QDate d = first.date();
  const QTime t = first.time();
  switch (kind) {
    case RepeatKind::Hourly:
      // Adding seconds carries past midnight: 23:00 plus two hourly steps is 01:00 the next day.
      return first.addSecs(3600LL * i);
    case RepeatKind::Daily:
      return storage::FloatingDateTime(d.addDays(i), t);
    case RepeatKind::Weekly:
      return storage::FloatingDateTime(d.addDays(7LL * i), t);
    case RepeatKind::Monthly:
      return storage::FloatingDateTime(d.addMonths(i), t);  // clamps to the last day
    case RepeatKind::Yearly:
      return storage::FloatingDateTime(d.addYears(i), t);
    case RepeatKind::OneTime:
      break;
  }
  return first;
}

}  // namespace

Error BadRepeatCount() {
  return MakeError(kEventBadRepeatCount, QStringLiteral("Please enter a valid number in the repeat box to continue..."),
                   QStringLiteral("Invalid Entry..."));
}

std::optional<RepeatKind> RepeatKindFromText(const QString& text) {
  for (int i = 0; i < 6; ++i)
    if (text == kKindTexts[i]) return static_cast<RepeatKind>(i);
  return std::nullopt;
}

QString RepeatKindText(RepeatKind kind) { return kKindTexts[static_cast<int>(kind)]; }

Result<int> ParseRepeatCount(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const double value = t.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return BadRepeatCount();
  // "2.5" gives 2 and "3.5" gives 4; the result must lie between -32768 and 32767.
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  if (rounded > kMaxRepeatCount || rounded < -kMaxRepeatCount - 1) return BadRepeatCount();
  return static_cast<int>(rounded);
}

std::vector<QDateTime> OccurrenceTimes(const QDateTime& start, RepeatKind kind, int count) {
  const QDateTime first = storage::FloatingDateTime(start.date(), start.time());
  std::vector<QDateTime> times{first};
  if (kind == RepeatKind::OneTime) return times;
  // A count of 0 or below runs no steps and leaves only the first time, so the vector is never
  // empty.
  for (int i = 1; i <= count; ++i) times.push_back(Step(first, kind, i));
  return times;
}

QDateTime ComposeEventTime(QDate day, int hour12, int minute, bool pm) {
  // 12 AM gives hour 0, 12 PM gives 12 and 1 PM gives 13.
  const int hour = hour12 % 12 + (pm ? 12 : 0);
  return storage::FloatingDateTime(day, QTime(hour, minute));
}

}  // namespace brindale::calendar
