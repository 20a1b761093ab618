/*
 * Keeps the sync's own tables. SyncTablesSql makes them, and EnsureSyncTables also adds the
 * columns and index that older databases lack. The other functions read and write one account row
 * per kind and one item row per kind and href, always binding values as parameters. An account is
 * replaced whole, while an item is upserted so that a null server copy keeps the stored one.
 */
#include "core/sync/sync_tables.h"

#include "core/storage/database.h"

namespace brindale::sync {

// The list is built once on the first call. Each statement uses IF NOT EXISTS, so running them
// again on a database that already has the tables changes nothing.
const std::vector<QString>& SyncTablesSql() {
  static const std::vector<QString> statements = {
      QStringLiteral("CREATE TABLE IF NOT EXISTS tblSyncAccount (Kind VARCHAR(20) PRIMARY KEY, Server VARCHAR(255), "
                     "UserName VARCHAR(255), Collection TEXT, SyncToken TEXT, AlarmsFromServer BOOLEAN DEFAULT 0)"),
      QStringLiteral("CREATE TABLE IF NOT EXISTS tblSyncItems (Kind VARCHAR(20), Href TEXT, UID TEXT, ETag TEXT, "
                     "LocalKey INTEGER, Digest TEXT, ServerCopy BLOB, PRIMARY KEY (Kind, Href))"),
      QStringLiteral("CREATE INDEX IF NOT EXISTS idxSyncItemsKey ON tblSyncItems (Kind, LocalKey)"),
  };
  return statements;
}

Status EnsureSyncTables(storage::Database& db) {
  for (const QString& sql : SyncTablesSql())
    if (Status s = db.Execute(sql); !s) return s;
  // CREATE TABLE IF NOT EXISTS never adds a column to an existing table, so a tblSyncItems made
  // without ServerCopy gets it here.
  auto kept = db.Columns(QLatin1String(kItemsTable));
  if (!kept) return kept.error();
  if (!kept->contains(QStringLiteral("ServerCopy"), Qt::CaseInsensitive))
    if (Status s = db.Execute(QStringLiteral("ALTER TABLE tblSyncItems ADD COLUMN ServerCopy BLOB")); !s) return s;
  // The contact table gets its ContactID column when it is missing. The unique index made
  // afterwards needs that column, and it lets each number belong to at most one contact, while
  // SQLite still allows many rows whose ContactID is NULL.
  auto columns = db.Columns(QStringLiteral("tblAddresses"));
  if (!columns) return columns.error();
  if (!columns->contains(QLatin1String(kContactIdColumn), Qt::CaseInsensitive))
    if (Status s = db.Execute(QStringLiteral("ALTER TABLE tblAddresses ADD COLUMN ContactID INTEGER")); !s) return s;
  return db.Execute(
      QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS idxAddressesContactID ON tblAddresses (ContactID)"));
}

Result<SyncAccount> ReadAccount(storage::Database& db, const QString& kind) {
  auto rows = db.Query(QStringLiteral("SELECT Server, UserName, Collection, SyncToken, AlarmsFromServer FROM "
                                      "tblSyncAccount WHERE Kind = ?"),
                       {kind});
  if (!rows) return rows.error();
  SyncAccount account;
  // When the kind has no row, the result is an account with empty fields, not an error.
  if (rows->IsEmpty()) return account;
  rows->MoveFirst();
  account.server = rows->Field(0).toString();
  account.userName = rows->Field(1).toString();
  account.collection = rows->Field(2).toString();
  account.syncToken = rows->Field(3).toString();
  account.alarmsFromServer = rows->Field(4).toBool();
  return account;
}

// INSERT OR REPLACE keys on Kind, so each kind has one row and the whole row is overwritten.
// AlarmsFromServer is stored as 1 or 0, and `changed` is not stored at all.
Status WriteAccount(storage::Database& db, const QString& kind, const SyncAccount& account) {
  return db.Execute(QStringLiteral("INSERT OR REPLACE INTO tblSyncAccount (Kind, Server, UserName, Collection, "
                                   "SyncToken, AlarmsFromServer) VALUES (?, ?, ?, ?, ?, ?)"),
                    {kind, account.server, account.userName, account.collection, account.syncToken,
                     account.alarmsFromServer ? 1 : 0});
}

// Items come back sorted by href. ServerCopy is not selected, so each item's serverCopy stays null
// and is read on its own with ReadServerCopy.
Result<std::vector<SyncItem>> ReadItems(storage::Database& db, const QString& kind) {
  auto rows = db.Query(
      QStringLiteral("SELECT Href, UID, ETag, LocalKey, Digest FROM tblSyncItems WHERE Kind = ? ORDER BY Href"),
      {kind});
  if (!rows) return rows.error();
  std::vector<SyncItem> items;
  items.reserve(size_t(rows->RecordCount()));
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
    items.push_back({rows->Field(0).toString(), rows->Field(1).toString(), rows->Field(2).toString(),
                     rows->Field(3).toInt(), rows->Field(4).toString(), {}});
  return items;
}

// The upsert is keyed on (Kind, Href). A null serverCopy is bound as SQL NULL, and coalesce then
// keeps the stored copy, so writing a new ETag without the text leaves the kept copy in place.
Status WriteItem(storage::Database& db, const QString& kind, const SyncItem& item) {
  return db.Execute(
      QStringLiteral("INSERT INTO tblSyncItems (Kind, Href, UID, ETag, LocalKey, Digest, ServerCopy) VALUES (?, ?, ?, "
                     "?, ?, ?, ?) ON CONFLICT (Kind, Href) DO UPDATE SET UID = excluded.UID, ETag = excluded.ETag, "
                     "LocalKey = excluded.LocalKey, Digest = excluded.Digest, ServerCopy = "
                     "coalesce(excluded.ServerCopy, ServerCopy)"),
      {kind, item.href, item.uid, item.etag, item.localKey, item.digest,
       item.serverCopy.isNull() ? QVariant() : QVariant(item.serverCopy)});
}

Result<QByteArray> ReadServerCopy(storage::Database& db, const QString& kind, const QString& href) {
  auto rows = db.Query(QStringLiteral("SELECT ServerCopy FROM tblSyncItems WHERE Kind = ? AND Href = ?"), {kind, href});
  if (!rows) return rows.error();
  // An href with no row gives an empty array, as does a row whose ServerCopy was never written.
  if (rows->IsEmpty()) return QByteArray();
  rows->MoveFirst();
  return rows->Field(0).toByteArray();
}

Status RemoveItem(storage::Database& db, const QString& kind, const QString& href) {
  return db.Execute(QStringLiteral("DELETE FROM tblSyncItems WHERE Kind = ? AND Href = ?"), {kind, href});
}

// Unlike RemoveAccount, this keeps the account row and only empties its token.
Status ForgetItems(storage::Database& db, const QString& kind) {
  if (Status s = db.Execute(QStringLiteral("DELETE FROM tblSyncItems WHERE Kind = ?"), {kind}); !s) return s;
  return db.Execute(QStringLiteral("UPDATE tblSyncAccount SET SyncToken = '' WHERE Kind = ?"), {kind});
}

// The items go first and then the account row; if the first delete fails, the account is left in
// place.
Status RemoveAccount(storage::Database& db, const QString& kind) {
  if (Status s = db.Execute(QStringLiteral("DELETE FROM tblSyncItems WHERE Kind = ?"), {kind}); !s) return s;
  return db.Execute(QStringLiteral("DELETE FROM tblSyncAccount WHERE Kind = ?"), {kind});
}

}  // namespace brindale::sync
