/*
 * Groups the daily and special rows of tblEvents into sync items, fingerprints them, and writes a
 * server's version of an item back into those rows. An item is keyed by its series' BaseID, or by
 * the EventID of a single row. ReadLocalItems and KeyRowIds/DeleteItemRows pick rows by that same
 * key rule. DigestOf works the same way on stored rows and on rows parsed from a server, so the
 * two sides can be compared. ParseItem orders parsed rows by time, and WriteItemRows relies on
 * that order when it overwrites an item's existing rows, which it reads in the same order.
 */
#include "core/sync/calendar_items.h"

#include <libical/ical.h>

#include <QCryptographicHash>
#include <algorithm>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
#include "core/exchange/event_look.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::sync {
namespace {

const QString kConflictMark = QStringLiteral(" (conflict)");

// The lines are sorted on a copy, so the digest does not depend on row order: the same looks read
// in any order give the same SHA-1 hex text.
QString Digest(QStringList lines) {
  lines.sort();
  return QString::fromLatin1(
      QCryptographicHash::hash(lines.join(QChar(u'\n')).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QVariant Colour(const std::optional<qint32>& c) { return c ? QVariant(*c) : QVariant(); }

// The order matches the columns after BaseID in InsertRow and the SET list in WriteItemRows. A
// missing colour becomes a null value, and a row without an icon stores the name "1".
QVariantList Values(const exchange::ImportRow& row) {
  return {row.type,
          row.description,
          row.details,
          storage::ToDbText(row.when),
          Colour(row.foreColor),
          Colour(row.backColor),
          row.icon ? row.icon->name : QStringLiteral("1")};
}

// Every inserted row shows on the calendar. The new EventID is taken from LastInsertId and
// narrowed to int.
Result<int> InsertRow(storage::Database& db, const QVariantList& values, int baseID) {
  if (Status s = db.Execute(QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", "
                                           "ForeColor, BackColor, Icon, showoncalendar) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                           "?, 1)"),
                            QVariantList{baseID} + values);
      !s)
    return s.error();
  return int(db.LastInsertId());
}

Status SetBase(storage::Database& db, const std::vector<int>& ids, int baseID) {
  for (const int id : ids)
    if (Status s = db.Execute(QStringLiteral("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?"), {baseID, id}); !s)
      return s;
  return Status::Ok();
}

// Selects the same rows ReadLocalItems groups under `key`: those whose BaseID is key, plus the key
// row itself when it stands alone with BaseID 0. A key of 0 gives no rows, so a new item has
// nothing to update. On a query failure `status` carries the error and the list is empty.
std::vector<int> KeyRowIds(storage::Database& db, int key, Status& status) {
  std::vector<int> ids;
  if (key == 0) return ids;
  auto rows = db.Query(QStringLiteral("SELECT EventID FROM tblEvents WHERE (BaseID = ? OR (BaseID = 0 AND EventID = "
                                      "?)) AND type IN ('daily', 'special') ORDER BY \"Time\", EventID"),
                       {key, key});
  if (!rows) {
    status = rows.error();
    return ids;
  }
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) ids.push_back(rows->Field(0).toInt());
  return ids;
}

}  // namespace

Result<QHash<int, LocalItem>> ReadLocalItems(storage::Database& db) {
  auto rows = db.Query(
      QStringLiteral("SELECT EventID, BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon FROM "
                     "tblEvents WHERE type IN ('daily', 'special') ORDER BY \"Time\", EventID"));
  if (!rows) return rows.error();
  QHash<int, LocalItem> items;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    exchange::StoredEvent e{rows->Field(0).toInt(),
                            rows->Field(1).toInt(),
                            rows->Field(2).toString(),
                            rows->Field(3).toString(),
                            rows->Field(4).toString(),
                            rows->Field(5).toString(),
                            rows->Field(6),
                            rows->Field(7),
                            rows->Field(8).toString()};
    // A row whose time reads as no date has no place on a server's calendar.
    if (!storage::FromDbText(e.time).isValid()) continue;
    // Example: a row with EventID 7 and BaseID 0 is item 7, and rows 8 and 9 with BaseID 8 are
    // both item 8.
    const int key = e.baseID != 0 ? e.baseID : e.eventID;
    LocalItem& item = items[key];
    item.key = key;
    item.rows.push_back(std::move(e));
  }
  // Digests are taken only once every row is grouped, because rows of one series can appear
  // anywhere in the time-ordered result.
  for (LocalItem& item : items) item.digest = DigestOf(item.rows);
  return items;
}

QString DigestOf(const std::vector<exchange::StoredEvent>& rows) {
  QStringList lines;
  for (const auto& e : rows) lines << exchange::LookOf(e).Line();
  return Digest(lines);
}

QString DigestOf(const std::vector<exchange::ImportRow>& rows) {
  QStringList lines;
  for (const auto& r : rows) lines << exchange::LookOf(r).Line();
  return Digest(lines);
}

QByteArray ItemIcs(const LocalItem& item, const QString& uid, const QDateTime& stamp) {
  return exchange::WriteIcsSeries(item.rows, uid, stamp);
}

// The stable sort keeps the file's order for rows with equal times, so the same resource always
// yields the same row order.
Result<std::vector<exchange::ImportRow>> ParseItem(const QString& href, const QByteArray& ics) {
  auto file = exchange::ParseIcsFile(href, ics);
  if (!file) return file.error();
  std::vector<exchange::ImportRow> rows = std::move(file->events);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const exchange::ImportRow& a, const exchange::ImportRow& b) { return a.when < b.when; });
  return rows;
}

// The i-th incoming row overwrites the i-th existing row in time order. Example: an item with 3
// rows that receives 2 updates the first two and deletes the third. If it receives 4, it updates
// three and inserts one with BaseID 0, which SetBase links below.
Result<int> WriteItemRows(storage::Database& db, int key, const std::vector<exchange::ImportRow>& rows) {
  Status status;
  std::vector<int> ids = KeyRowIds(db, key, status);
  if (!status) return status.error();
  std::vector<int> kept;
  for (size_t i = 0; i < rows.size(); ++i) {
    const QVariantList values = Values(rows[i]);
    if (i < ids.size()) {
      if (Status s =
              db.Execute(QStringLiteral("UPDATE tblEvents SET type = ?, description = ?, details = ?, "
                                        "\"Time\" = ?, ForeColor = ?, BackColor = ?, Icon = ? WHERE EventID = ?"),
                         values + QVariantList{ids[i]});
          !s)
        return s.error();
      kept.push_back(ids[i]);
    } else {
      auto id = InsertRow(db, values, 0);
      if (!id) return id.error();
      kept.push_back(*id);
    }
  }
  for (size_t i = rows.size(); i < ids.size(); ++i)
    if (Status s = db.Execute(QStringLiteral("DELETE FROM tblEvents WHERE EventID = ?"), {ids[i]}); !s)
      return s.error();
  // With no rows, all of the item's old rows were deleted and 0 is returned.
  if (kept.empty()) return 0;
  if (kept.size() == 1) {
    // A lone row gets BaseID 0, so the next read keys it by its own EventID.
    if (Status s = SetBase(db, kept, 0); !s) return s.error();
    return kept.front();
  }
  // A series keeps its number while its first row is there to carry it.
  const int base = key != 0 && std::find(kept.begin(), kept.end(), key) != kept.end() ? key : kept.front();
  if (Status s = SetBase(db, kept, base); !s) return s.error();
  return base;
}

Status DeleteItemRows(storage::Database& db, int key) {
  return db.Execute(QStringLiteral("DELETE FROM tblEvents WHERE (BaseID = ? OR (BaseID = 0 AND EventID = ?)) AND type "
                                   "IN ('daily', 'special')"),
                    {key, key});
}

Result<int> AddConflictCopy(storage::Database& db, const LocalItem& item) {
  std::vector<int> ids;
  for (const auto& e : item.rows) {
    // The subject is cut so that it plus the mark fits in kMaxStoredKeywords characters. The other
    // columns are copied as stored.
    const QString subject = e.description.left(calendar::kMaxStoredKeywords - kConflictMark.size()) + kConflictMark;
    auto id = InsertRow(db, {e.type, subject, e.details, e.time, e.foreColor, e.backColor, e.icon}, 0);
    if (!id) return id.error();
    ids.push_back(*id);
  }
  // A single copy stays standalone with the BaseID 0 that InsertRow gave it; no copies gives 0.
  if (ids.size() < 2) return ids.empty() ? 0 : ids.front();
  if (Status s = SetBase(db, ids, ids.front()); !s) return s.error();
  return ids.front();
}

// The rows are in time order, so this is the earliest row's description.
QString ItemSubject(const LocalItem& item) { return item.rows.empty() ? QString() : item.rows.front().description; }

QString ItemUid(const QByteArray& ics) {
  icalcomponent* root = exchange::ParseIcalendar(ics);
  if (!root) return {};
  // The parsed root may be a VCALENDAR or a bare VEVENT. The UID is copied into a QString before
  // the root is freed, since the C string belongs to the component.
  icalcomponent* event = icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT
                             ? root
                             : icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
  const char* uid = event ? icalcomponent_get_uid(event) : nullptr;
  const QString out = uid ? QString::fromUtf8(uid) : QString();
  icalcomponent_free(root);
  return out;
}

}  // namespace brindale::sync
