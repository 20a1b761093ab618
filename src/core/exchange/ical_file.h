#pragma once
// iCalendar (RFC 5545), which every other calendar speaks, read and written
// through libical. Events are written as VEVENTs in the desktop's zone; a
// series is one VEVENT with an RRULE (less EXDATEs, with overrides for rows
// moved or changed) where libical reads its rows back from that, else with
// RDATEs. Brindale's own columns travel as X- properties. Reading turns
// times with a zone (ical_zones.h) into the local wall clock, all-day dates
// into midnight, and expands repeat rules into rows.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_import.h"
#include "core/exchange/import_limits.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

// Beyond what the event editor makes: a longer series is refused.
inline constexpr int kMaxIcsOccurrences = 32767;
// A repeat without an end is kept for this many years from its start.
inline constexpr int kEndlessRepeatYears = 5;
inline constexpr qint64 kMaxIcsFileBytes = qint64(64) << 20;

// How an export writes its times. Other calendars show a time with its
// zone where the person's desktop shows it (times without a zone are read
// as all-day or in UTC by some); floating times only where a reader needs
// them.
struct IcsTimes {
  QByteArray zone;  // a zone name ("America/New_York", "UTC"); empty: floating
  // The desktop's zone; floating when libical does not know it.
  static IcsTimes Desktop();
  static IcsTimes Floating() { return {}; }
};

// Brindale's events are moments; readers are told each lasts this long, so
// they draw it at its time rather than as a day's event.
inline constexpr int kExportedMinutes = 30;

// The calendar of the events (rows of tblEvents, grouped into series by
// BaseID); `stamp` is the DTSTAMP written.
QByteArray WriteIcsDocument(const std::vector<StoredEvent>& events, const QDateTime& stamp,
                            const IcsTimes& times = IcsTimes::Floating());

// One event or one series as the single VEVENT (with overrides for the rows
// whose texts differ from the first ones) of a calendar resource named `uid`.
QByteArray WriteIcsSeries(const std::vector<StoredEvent>& rows, const QString& uid, const QDateTime& stamp);

// Where an iCalendar text comes from decides what becomes of what Brindale
// cannot keep as it stands.
enum class IcsSource {
  // A server's item, kept in step both ways: what could not go back as it
  // came is refused (a subject longer than the column) or kept as it is (an
  // all-day event of several days stays on its first day).
  ServerItem,
  // A file from another program, taken once: a longer subject is shortened
  // and kept whole in the details, an all-day event of several days becomes
  // a daily series of its days.
  File,
};

// The events of an iCalendar text as rows to import: eventID is the row's
// place, baseID a series number shared by the rows of one repeating event,
// uid the UID of the event each came from. Copies of one event are read
// once. Refused with the reason, naming the event, when it holds no event,
// a series longer than Brindale keeps, a repeat rule or time zone that
// cannot be worked out, or (from a server) a subject longer than the
// column; the notes tell what was left out, merged or shortened.
Result<ExchangeFile> ParseIcsFile(const QString& path, const QByteArray& bytes,
                                  IcsSource source = IcsSource::ServerItem);
// A file, read as IcsSource::File.
Result<ExchangeFile> LoadIcsFile(const QString& path);

// The daily and special events from `from` to `to` (both null: all), in
// time order, written to the file the user named; gives the count of rows
// written.
Result<int> ExportIcsFile(storage::Database& db, QDate from, QDate to, const QDateTime& stamp,
                          const OutputFile& target, const IcsTimes& times = IcsTimes::Desktop());
// The same for the events named.
Result<int> ExportIcsFile(storage::Database& db, const std::vector<int>& ids, const QDateTime& stamp,
                          const OutputFile& target, const IcsTimes& times = IcsTimes::Desktop());

}  // namespace brindale::exchange
