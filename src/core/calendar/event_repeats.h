#pragma once
// How a new event repeats: the kinds the editor offers, the count box, and
// the time of every occurrence of a series.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/util/result.h"

namespace brindale::calendar {

enum class RepeatKind { OneTime, Hourly, Daily, Weekly, Monthly, Yearly };

// "One Time", "Hourly", "Daily", "Weekly", "Monthly", "Yearly".
std::optional<RepeatKind> RepeatKindFromText(const QString& text);
QString RepeatKindText(RepeatKind kind);

enum EventError {
  kEventNoKeywords = 40,
  kEventBadRepeatCount,
  kEventNotFound,
  kEventKeywordsTooLong,
};

// Larger counts are refused like text that is no number.
inline constexpr int kMaxRepeatCount = 32767;

// The count box as a whole number: empty is 0, fractions round to the
// nearest whole number with halves to the even one. Text that is no number
// gives the editor's "Invalid Entry..." error.
Result<int> ParseRepeatCount(const QString& text);

// The count box's refusal, also for a count whose last occurrence would lie
// past the years the calendar shows.
Error BadRepeatCount();

// The first date-time and, unless the kind is "One Time" or the count is
// below 1, `count` more: the first plus i steps for i = 1 to count, each from
// the first. A month or year step onto a day the month lacks lands on its
// last day; the clock time stays. Only the start's date and time of day
// count; the times are floating (storage/db_datetime.h).
std::vector<QDateTime> OccurrenceTimes(const QDateTime& start, RepeatKind kind, int count);

// The date at the editor's 12-hour clock time (12 AM is midnight, 12 PM
// noon), floating.
QDateTime ComposeEventTime(QDate day, int hour12, int minute, bool pm);

}  // namespace brindale::calendar
