#pragma once
// Two-way sync of one kind of the user's items (events, contacts) with one
// collection on a WebDAV server (CalDAV, CardDAV). Finds the collection
// (.well-known, the user's principal, its home set) unless the account
// names it; asks what changed there with a sync-collection report where the
// server offers one, else compares every ETag; then sends what changed
// here. An item changed on both sides keeps both: the server's copy wins
// and the user's is kept as a new item marked "(conflict)"; one deleted on
// one side and changed on the other is kept. Each item is written with its
// sync state in one transaction, and the server's token is kept only once
// all is done, so a sync that stops at any point (a fault, a killed
// process) is taken up by the next without duplicates. The token kept is
// one the server gave after the sync's own changes, so an item sent and
// then deleted by another client is found gone by the next sync. The items of a
// calendar this sync made go up in one request where the server takes it,
// and a collection mostly new here comes down in one.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <any>
#include <optional>

#include "core/sync/sync_tables.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::sync {

struct DavEntry;

inline constexpr int kDefaultTimeoutMs = 30000;

struct SyncOptions {
  bool dryRun = false;                // finds out and tells what a sync would do, changes nothing
  int timeoutMs = kDefaultTimeoutMs;  // for each request
};

struct SyncReport {
  QString collection;        // the collection's address
  bool incremental = false;  // sync-collection was used
  int uploaded = 0;
  int downloaded = 0;
  int deletedHere = 0;
  int deletedThere = 0;
  int conflicts = 0;
  QStringList actions;  // one line per change, made or (dry run) planned
  QStringList notes;    // items left as they were, with the reason
  QString replaced;     // tells of a kept collection gone from the server and the one in its place
  // Items whose change here could not be written into the server's copy,
  // so they went up as Brindale holds them: one sentence each, with the reason.
  QStringList sentAsHeld;
};

// "Sent 2, received 1, deleted here 0, deleted on the server 0, conflicts 0"
// ("Would send" in a dry run).
QString SummaryOf(const SyncReport& report, bool dryRun);
// What the person is to be told beside the summary: a collection replaced,
// items left out, items sent as Brindale holds them.
QStringList NoticesOf(const SyncReport& report);

// One item of the user's as the sync compares it.
struct LocalSummary {
  QString digest;   // the same content gives the same digest on both sides
  QString subject;  // for messages
};

// One item the server sent, read.
struct RemoteItem {
  QString digest;
  QString subject;
  std::any content;  // what the side writes
};

// The user's side of one kind of collection.
class ItemStore {
 public:
  virtual ~ItemStore() = default;
  // Every item the user has, by key; kept for the calls below.
  virtual Result<QHash<int, LocalSummary>> Read() = 0;
  // The resource the server is to hold for item `key` as last read.
  virtual QByteArray Resource(int key, const QString& uid, const QDateTime& stamp) const = 0;
  // The server's copy of item `key` (as last agreed) with the change made
  // here written into it, all the copy holds that the user's side has no
  // place for kept; refused with the reason where that cannot be done.
  virtual Result<QByteArray> Edited(int key, const QByteArray& serverCopy, const QDateTime& stamp) const = 0;
  // Refused with the reason when it holds nothing the user's side can keep.
  virtual Result<RemoteItem> Parse(const QString& href, const QByteArray& data) const = 0;
  // Makes item `key` (0: a new one) hold what the server sent; its key after.
  virtual Result<int> Write(int key, const RemoteItem& item) = 0;
  virtual Status Delete(int key) = 0;
  // The user's item `key` as last read, kept as a new item marked " (conflict)".
  virtual Status KeepConflictCopy(int key) = 0;
  // The UID a resource carries; empty when none.
  virtual QString Uid(const QByteArray& data) const = 0;
};

// What sets CalDAV and CardDAV apart for the sync.
struct CollectionKind {
  QString kind;           // the Kind of its rows in the sync tables
  QString wellKnown;      // "/.well-known/caldav"
  QString homeSet;        // the principal's property naming the home
  QString resourceType;   // the element in a collection's resourcetype
  QString multiget;       // the REPORT that fetches items by href
  QString data;           // the property carrying an item in that report
  QByteArray query;       // a REPORT asking for every item's ETag and data
  QByteArray mediaType;   // of a resource sent
  QString extension;      // of a resource's name
  QString noun;           // "calendar": in messages
  QString items;          // "events": in messages
  QByteArray makeMethod;  // makes a collection where the user has none
  QByteArray makeBody;
  QString madeName;  // the folder it makes under the home
  // Whether a collection of the home holds what the user's side keeps.
  bool (*holdsItems)(const DavEntry& entry) = nullptr;
  QStringList extraProperties;  // asked for with the home's collections
  // The items' resources as one body for a PUT of the whole collection,
  // which some servers (Radicale) take; none: the kind is not sent so, or
  // a resource cannot be joined.
  std::optional<QByteArray> (*wholeCollection)(const QList<QByteArray>& resources) = nullptr;
};

// What the user set for the account this time; unset parts stay as kept.
struct AccountChange {
  std::optional<QString> server;
  std::optional<QString> userName;
  std::optional<QString> collection;
};

// The kept account of `kind` with the change. Another server, user or
// collection comes back `changed`, not kept yet: a sync keeps it once its
// collection answers as one (not in a dry run, which changes nothing), so
// an address that does not leaves the kept account as it was. Refused when
// no server or user name is set, or an address is one no sync could use.
Result<SyncAccount> PrepareAccount(storage::Database& db, const AccountChange& change,
                                   const QString& kind = kCalendarKind);

// Keeps `account` as the account of `kind`; a changed one starts the sync
// afresh: what is known of the old one is forgotten.
Status StoreAccount(storage::Database& db, const QString& kind, const SyncAccount& account);

// The password is asked for by the caller (the desktop's secret service or
// a file), never stored here.
Result<SyncReport> SyncCollection(storage::Database& db, const CollectionKind& kind, ItemStore& store,
                                  const SyncAccount& account, const QString& password, const SyncOptions& options,
                                  const QDateTime& stamp);

}  // namespace brindale::sync
