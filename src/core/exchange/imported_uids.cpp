/*
 * Finds which events of an iCalendar import were added before and records those just added.
 * DigestsOf feeds each UID's chosen rows, in order, into one RowsDigest. AlreadyImported keeps a
 * UID only if its digest text equals the one stored under kImportedKind and the stored key is
 * still a daily or special row. RememberImported stores UID, key and digest, so the rows must be
 * fed the same way at both times.
 */
#include "core/exchange/imported_uids.h"

#include <QHash>

#include "core/storage/database.h"
#include "core/sync/sync_tables.h"

namespace brindale::exchange {
namespace {

// The keys of the series and single rows of the user's events.
Result<QSet<int>> EventKeys(storage::Database& db) {
  // Rows of one series share a non-zero BaseID, which is the key taken; a single row's key is its
  // EventID.
  auto rows = db.Query(QStringLiteral("SELECT EventID, BaseID FROM tblEvents WHERE type IN ('daily', 'special')"));
  if (!rows) return rows.error();
  QSet<int> keys;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    const int base = rows->Field(1).toInt();
    keys.insert(base != 0 ? base : rows->Field(0).toInt());
  }
  return keys;
}

// The digest of each event's chosen rows, in the order chosen, by UID.
QHash<QString, RowsDigest> DigestsOf(const std::vector<ImportRow>& rows, const std::vector<int>& chosen) {
  QHash<QString, RowsDigest> digests;
  for (const int i : chosen)
    if (const ImportRow& row = rows[size_t(i)]; !row.uid.isEmpty()) digests[row.uid].Add(row);
  return digests;
}

}  // namespace

void RowsDigest::Feed(const QString& text) {
  // The length goes in first, so "ab" then "c" digests differently from "a" then "bc".
  Feed(quint64(text.size()));
  for (const QChar c : text) Feed(c.unicode());
}

void RowsDigest::Add(const ImportRow& row) {
  Feed(row.type);
  Feed(row.description);
  Feed(row.details);
  Feed(quint64(row.when.date().toJulianDay()));
  Feed(quint64(row.when.time().msecsSinceStartOfDay()));
  // A colour left unset is told from every colour by a second unit.
  for (const auto& colour : {row.foreColor, row.backColor}) {
    // An unset colour feeds 1 then 0, and a set one feeds 0 then its value, so unset never matches
    // colour 0.
    Feed(colour ? 0 : 1);
    Feed(quint64(colour.value_or(0)));
  }
  Feed(row.icon ? row.icon->name : QString());
}

QString RowsDigest::Text() const {
  QString text(16, Qt::Uninitialized);
  // Sixteen hex digits, lowest nibble in the last place, zero-padded: a hash of 0x1f gives
  // "000000000000001f".
  for (int i = 15, shift = 0; i >= 0; --i, shift += 4) text[i] = QChar(u"0123456789abcdef"[(hash_ >> shift) & 0xf]);
  return text;
}

Result<QSet<QString>> AlreadyImported(storage::Database& db, const std::vector<ImportRow>& rows,
                                      const std::vector<int>& chosen) {
  QSet<QString> found;
  auto remembered = sync::ReadItems(db, kImportedKind);
  if (!remembered) return remembered.error();
  // With nothing remembered, the rows are not digested at all.
  if (remembered->empty()) return found;
  const QHash<QString, RowsDigest> digests = DigestsOf(rows, chosen);
  QHash<QString, int> keyOfAlike;
  for (const sync::SyncItem& item : *remembered)
    if (const auto digest = digests.constFind(item.uid); digest != digests.constEnd() && digest->Text() == item.digest)
      keyOfAlike.insert(item.uid, item.localKey);
  if (keyOfAlike.isEmpty()) return found;
  auto present = EventKeys(db);
  if (!present) return present.error();
  // A remembered event whose rows were deleted is imported again.
  for (auto it = keyOfAlike.cbegin(); it != keyOfAlike.cend(); ++it)
    if (present->contains(it.value())) found.insert(it.key());
  return found;
}

Status RememberImported(storage::Database& db, const std::vector<ImportedEvent>& events) {
  // 100 events of five values each gives at most 500 bound values per statement.
  constexpr size_t kPerStatement = 100;
  QString sql;
  QVariantList values;
  for (size_t from = 0; from < events.size(); from += kPerStatement) {
    const size_t n = std::min(kPerStatement, events.size() - from);
    sql = QStringLiteral("INSERT OR REPLACE INTO tblSyncItems (Kind, Href, UID, ETag, LocalKey, Digest) VALUES ");
    values.clear();
    for (size_t i = 0; i < n; ++i) {
      const ImportedEvent& e = events[from + i];
      // The UID fills both Href and UID, and ETag is left empty.
      sql += i == 0 ? QStringLiteral("(?, ?, ?, '', ?, ?)") : QStringLiteral(", (?, ?, ?, '', ?, ?)");
      values << kImportedKind << e.uid << e.uid << e.key << e.digest.Text();
    }
    // Returns at the first failing statement; batches already executed are not undone here.
    if (Status s = db.Execute(sql, values); !s) return s;
  }
  return Status::Ok();
}

}  // namespace brindale::exchange
