#include "core/exchange/ical_all_day.h"

#include <algorithm>

#include "core/exchange/ical_support.h"

namespace brindale::exchange {

qint64 DaysOf(icalcomponent* event) {
  const QDateTime start = FieldsOf(icalcomponent_get_dtstart(event));
  const icaltimetype endTime = icalcomponent_get_dtend(event);
  const QDateTime end = icaltime_is_null_time(endTime) ? QDateTime() : FieldsOf(endTime);
  if (!start.isValid() || !end.isValid()) return 1;
  // An end written as a time covers the day it falls in, unless at midnight.
  const qint64 days = start.date().daysTo(end.date()) + (end.time() > QTime(0, 0) ? 1 : 0);
  return std::max<qint64>(days, 1);
}

std::optional<std::vector<QDateTime>> SpreadOverDays(const std::vector<QDateTime>& times, qint64 days, int limit) {
  if (days > limit) return std::nullopt;
  // Counted first: the spans of a repeating event may overlap, and then
  // far fewer days come out than the times by the days.
  qint64 count = 0;
  QDateTime covered;  // the end of the days counted so far
  for (const QDateTime& t : times) {
    const QDateTime end = t.addDays(days);
    count += (covered.isValid() && covered > t ? covered : t).daysTo(end);
    if (!covered.isValid() || end > covered) covered = end;
    if (count > limit) return std::nullopt;
  }
  std::vector<QDateTime> spread;
  spread.reserve(size_t(count));
  for (const QDateTime& t : times)
    for (qint64 d = 0; d < days; ++d) {
      const QDateTime day = t.addDays(d);
      if (spread.empty() || day > spread.back()) spread.push_back(day);
    }
  std::sort(spread.begin(), spread.end());
  spread.erase(std::unique(spread.begin(), spread.end()), spread.end());
  return spread;
}

}  // namespace brindale::exchange
