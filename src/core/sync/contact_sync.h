#pragma once
// The user's address book with one address-book collection on a CardDAV
// server (RFC 6352), one vCard 4.0 per contact, birthdays included. A
// contact is known by its ContactID, a number the sync gives it once.
#include "core/sync/collection_sync.h"

namespace brindale::sync {

const CollectionKind& AddressBookCollection();

// Whether the user chose to sync the address book (its account is kept).
bool SyncsContacts(storage::Database& db);

Result<SyncReport> SyncContacts(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options);

}  // namespace brindale::sync
