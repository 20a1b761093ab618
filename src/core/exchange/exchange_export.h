#pragma once
// Exporting events: the events a user may pick (daily and special, never
// holidays), and the exchange file of the picked ones.
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "core/exchange/exchange_file.h"
#include "core/paths/install_paths.h"
#include "core/util/output_file.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

// A row of the selection windows' lists.
struct EventChoice {
  int eventID = 0;
  QDateTime when;  // floating; null for a time that reads as no date
  QString description;
};

// An event's date as the lists and the HTML page show it: "03/15/2004 10:00
// AM"; empty for no date.
QString EventDateText(const QDateTime& when);

// Every daily and special event, by time (equal times by EventID), those
// whose time reads as no date last.
Result<std::vector<EventChoice>> ReadEventChoices(storage::Database& db);

// A row of tblEvents as an exporter reads it.
struct StoredEvent {
  int eventID = 0;
  int baseID = 0;
  QString type;
  QString description;
  QString details;
  QString time;  // the stored text
  QVariant foreColor;
  QVariant backColor;
  QString icon;
};

// Every daily and special event, one at a time, the rows of each series
// together (single events first, then series by BaseID, each by EventID).
Status EachStoredEvent(storage::Database& db, const std::function<Status(StoredEvent)>& each);
// The refusal of an event id that names no daily or special event.
Error NoSuchEvent(int id);

// The daily and special events named, in the order named. An id that names
// no such event is refused.
Result<std::vector<StoredEvent>> ReadStoredEvents(storage::Database& db, const std::vector<int>& ids);

// The events as elements of a file, each special event with its icon's
// bytes (the "no icon" picture when its file is missing).
std::vector<ExchangeEvent> ExchangeEventsOf(const std::vector<StoredEvent>& events, const InstallPaths& paths);

// Writes the exchange file of the events named to the file the user named;
// gives the count.
Result<int> ExportExchangeFile(storage::Database& db, const InstallPaths& paths, const std::vector<int>& ids,
                               const OutputFile& target);

}  // namespace brindale::exchange
