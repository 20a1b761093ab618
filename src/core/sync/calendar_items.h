#pragma once
// The user's side of a calendar sync: events grouped into the items a
// server holds (a series is one item), a fingerprint of each to tell what
// changed since the last sync, and writing an item the server sent into
// the user's rows. Holidays are made from rules and never synced.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_rows.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::sync {

// One event or one series as the user's rows hold it.
struct LocalItem {
  int key = 0;                              // the series' BaseID, or the EventID of a single event
  std::vector<exchange::StoredEvent> rows;  // in time order
  QString digest;
};

// Every daily and special event with a time, by item key.
Result<QHash<int, LocalItem>> ReadLocalItems(storage::Database& db);

// What a sync compares: the same rows give the same text on both sides,
// however the server spells them.
QString DigestOf(const std::vector<exchange::StoredEvent>& rows);
QString DigestOf(const std::vector<exchange::ImportRow>& rows);

// The calendar resource of an item (one VEVENT, overrides for differing rows).
QByteArray ItemIcs(const LocalItem& item, const QString& uid, const QDateTime& stamp);

// The rows of a calendar resource a server sent; refused with the reason
// when it holds no event Brindale can keep.
Result<std::vector<exchange::ImportRow>> ParseItem(const QString& href, const QByteArray& ics);

// Makes the item `key` (0: a new one) hold exactly `rows`: rows are
// updated in place in time order, so links to the first rows stay; extra
// rows are added and surplus ones deleted. Gives the item's key after.
Result<int> WriteItemRows(storage::Database& db, int key, const std::vector<exchange::ImportRow>& rows);
Status DeleteItemRows(storage::Database& db, int key);

// A copy of the user's item as a new item, its subject marked " (conflict)".
Result<int> AddConflictCopy(storage::Database& db, const LocalItem& item);

// The UID of the first event of a calendar resource; empty when it has none.
QString ItemUid(const QByteArray& ics);

// The first subject of an item, for messages.
QString ItemSubject(const LocalItem& item);

}  // namespace brindale::sync
