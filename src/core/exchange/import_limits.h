#pragma once
// What every way events come in from outside takes: an exchange file, an
// iCalendar file and a server's calendar. One set, so that one event is
// taken or refused alike whichever way it comes, and what is left out is
// said rather than dropped.
#include <QDateTime>
#include <QString>

#include "core/calendar/event_records.h"
#include "core/calendar/view_years.h"

namespace brindale::exchange {

// Rows one file may add: a file is held and checked whole in memory before
// anything is written.
inline constexpr int kMaxImportedEvents = 200000;
// Keywords longer than the column holds are refused, never cut: a cut
// subject of a server's event would go back over the server's whole one
// with the next change made here.
inline constexpr int kMaxImportedKeywords = calendar::kMaxStoredKeywords;
// One icon, decoded; a larger one is refused.
inline constexpr qint64 kMaxIconBytes = qint64(16) << 20;

// The times a row may hold: the years the calendar shows, from the first
// second of 1753 to the last of 9999.
inline bool IsStorableTime(const QDateTime& when) { return when.isValid() && calendar::IsInViewYears(when.date()); }
inline QString StorableYearsText() {
  return QStringLiteral("%1 to %2").arg(calendar::kFirstViewYear).arg(calendar::kLastViewYear);
}

}  // namespace brindale::exchange
