#pragma once
// The user's events with one calendar collection on a CalDAV server
// (RFC 4791): a series is one VEVENT; holidays made from rules stay here.
#include "core/sync/collection_sync.h"

namespace brindale::sync {

const CollectionKind& CalendarCollection();

Result<SyncReport> SyncCalendar(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options, const QDateTime& stamp);

}  // namespace brindale::sync
