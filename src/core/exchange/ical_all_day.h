#pragma once
// An all-day event of several days (a holiday from Monday to Friday) is one
// row per day, a daily series as the event editor makes it: a row at
// midnight on every day the event covers, so every day of the span shows
// it. A repeating one covers the days of each of its occurrences.
#include <libical/ical.h>

#include <QDateTime>
#include <optional>
#include <vector>

namespace brindale::exchange {

// The days an all-day event covers from its start: from DTSTART to DTEND
// (not counted), or as long as its DURATION; at least one.
qint64 DaysOf(icalcomponent* event);

// Each time and the `days` - 1 days after it, in order, each once; nothing
// when they would be more than `limit`.
std::optional<std::vector<QDateTime>> SpreadOverDays(const std::vector<QDateTime>& times, qint64 days, int limit);

}  // namespace brindale::exchange
