#pragma once
// Events as the event editor writes them: a new event with its repeats, an
// edit of one occurrence or of the whole series, and deleting one row or a
// series. Windows call these; they show the errors' texts and titles.
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/calendar/event_repeats.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
class RecordSet;
}  // namespace brindale::storage

namespace brindale::calendar {

enum class EventKind { Daily, Special };

// What the editor holds for an event.
struct EventInput {
  EventKind kind = EventKind::Daily;
  QString keywords;  // description
  QString details;
  QDateTime when;        // its date and time of day count, not its zone
  qint32 foreColor = 1;  // daily events: 1 is the skin's text colour
  qint32 backColor = 1;  // daily events: 1 is no highlight
  QString icon;          // special events
};

// A row of tblEvents as the editor opens it.
struct EventRecord {
  int eventID = 0;
  int baseID = 0;
  QString type;
  QString description;
  QString details;
  QDateTime when;  // floating (storage/db_datetime.h)
  qint32 foreColor = 1;
  qint32 backColor = 1;
  QString icon;
  bool showOnCalendar = true;
};

// Views look events up by description between double quotes, so every
// double quote the user typed becomes two apostrophes.
QString ReplaceDoubleQuotes(QString text);

// Keywords of nothing but blanks are refused ("Please enter Keywords").
Status CheckKeywords(const QString& keywords);

// The description column holds 255 characters. The editor's box takes 50,
// but each double quote is stored as two apostrophes and the command line
// takes any length, so the stored text is checked rather than cut.
inline constexpr int kMaxStoredKeywords = 255;
Status CheckStoredKeywords(const QString& storedKeywords);

// Saves a new event and its repeats in one transaction: count + 1 rows for
// a repeat kind other than "One Time", all carrying the first row's EventID
// as BaseID; one row with BaseID 0 for "One Time". Empty details are
// stored as " ". A start outside the calendar's years, or a series whose
// last occurrence lies past them, is refused and writes nothing. Returns the
// EventIDs in time order.
Result<std::vector<int>> SaveNewEvent(storage::Database& db, const EventInput& input, RepeatKind repeat,
                                      const QString& countText);

// Saves the editor's changes to the event: to every row of its series when
// `allRepeats` and the event belongs to one (times then stay as they are),
// else to that row alone, time included.
Status SaveEventChanges(storage::Database& db, const EventRecord& opened, bool allRepeats, const EventInput& input);

Result<EventRecord> OpenEventByID(storage::Database& db, int eventID);
// The current row of a set over tblEvents' columns.
EventRecord EventRecordAt(const storage::RecordSet& rows);

Status DeleteEvent(storage::Database& db, int eventID);
Status DeleteSeries(storage::Database& db, int baseID);
// The views' "Delete All Repeats": the series of the event, or the event
// alone when it belongs to none.
Status DeleteAllRepeats(storage::Database& db, int eventID);

}  // namespace brindale::calendar
