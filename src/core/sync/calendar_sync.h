#pragma once
// Two-way sync of a user's events with one calendar collection on a CalDAV
// server. Finds the collection (.well-known/caldav, the user's principal,
// its calendar home) unless the account names it; asks what changed there
// with a sync-collection report where the server offers one, else compares
// every ETag; then sends what changed here. An item changed on both sides
// keeps both: the server's copy wins and the user's is kept as a new item
// marked "(conflict)"; one deleted on one side and changed on the other is
// kept. Each item is written with its sync state in one transaction, and the
// server's token is kept only once all is done, so a sync that stops at any
// point (a fault, a killed process) is taken up by the next without
// duplicates.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/sync/sync_tables.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::sync {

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
};

// "Sent 2, received 1, deleted here 0, deleted on the server 0, conflicts 0"
// ("Would send" in a dry run).
QString SummaryOf(const SyncReport& report, bool dryRun);

// What the user set for the account this time; unset parts stay as kept.
struct AccountChange {
  std::optional<QString> server;
  std::optional<QString> userName;
  std::optional<QString> collection;
};

// The kept account with the change. Another server, user or calendar starts
// the sync afresh: what is known of the old one is forgotten (not in a dry
// run, which changes nothing). Refused when no server or user name is set.
Result<SyncAccount> PrepareAccount(storage::Database& db, const AccountChange& change, bool dryRun);

// The password is asked for by the caller (the desktop's secret service or
// a file), never stored here.
Result<SyncReport> SyncCalendar(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options, const QDateTime& stamp);

}  // namespace brindale::sync
