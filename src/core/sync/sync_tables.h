#pragma once
// What a user's database keeps for syncing with a calendar server: the
// account (server, collection, user name; never the password) with the
// collection's last sync token, and one row per item on the server linking
// its address and ETag to the user's rows. Older databases get the tables
// from the upgrade; the sync makes them too when they are missing.
#include <QString>
#include <optional>
#include <vector>

#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::sync {

inline constexpr char kAccountTable[] = "tblSyncAccount";
inline constexpr char kItemsTable[] = "tblSyncItems";
// The kinds of collection a user may sync; one account of each.
inline const QString kCalendarKind = QStringLiteral("calendar");
inline const QString kContactsKind = QStringLiteral("contacts");
// A contact's number for the sync, given once and kept: tblAddresses has no
// key but the nick name, and SQLite may renumber its rowids.
inline constexpr char kContactIdColumn[] = "ContactID";

// The statements that make the tables; each can run again.
const std::vector<QString>& SyncTablesSql();
// The tables, and the contacts' numbers' column.
Status EnsureSyncTables(storage::Database& db);

struct SyncAccount {
  QString server;                 // what the user typed: a host or an address
  QString userName;               // the account on the server
  QString collection;             // the collection's address, found by discovery when empty
  QString syncToken;              // the collection's token after the last complete sync
  bool alarmsFromServer = false;  // VALARMs become Brindale alarms
  bool changed = false;           // set by the user in place of the kept one, and not kept yet
};

Result<SyncAccount> ReadAccount(storage::Database& db, const QString& kind);
Status WriteAccount(storage::Database& db, const QString& kind, const SyncAccount& account);

// One item of the collection as the last sync left it.
struct SyncItem {
  QString href;      // its path on the server
  QString uid;       // its iCalendar UID
  QString etag;      // empty while an upload has not been answered
  int localKey = 0;  // the BaseID of its series, or the EventID of a single event
  QString digest;    // the user's rows as they were when both sides agreed
  // The item's text as both sides last agreed on it (as the server sent it,
  // or as it was sent), which a change here is written into; read on its own
  // (ReadServerCopy) and left as kept when null here.
  QByteArray serverCopy;
};

Result<std::vector<SyncItem>> ReadItems(storage::Database& db, const QString& kind);
Status WriteItem(storage::Database& db, const QString& kind, const SyncItem& item);
// Empty for an item with none kept (synced by an older version).
Result<QByteArray> ReadServerCopy(storage::Database& db, const QString& kind, const QString& href);
Status RemoveItem(storage::Database& db, const QString& kind, const QString& href);
// Forgets every item and the token: the next sync compares everything.
Status ForgetItems(storage::Database& db, const QString& kind);
// Forgets the account of `kind` with its items: that kind is no longer synced.
Status RemoveAccount(storage::Database& db, const QString& kind);

}  // namespace brindale::sync
