/*
 * Reads daily and special events from tblEvents, either as a list to pick from or as full rows,
 * and turns the picked rows into exchange events with their icon bytes embedded.
 * ExportExchangeFile chains these steps: ReadStoredEvents, then ExchangeEventsOf, then
 * WriteExchangeDocument, then WriteOutputFile. Every SQL here shares kStoredColumns and
 * kExchangedTypes, and StoredEventFrom maps the columns by position. IconBytes caches each file
 * read during one export, including failed reads.
 */
#include "core/exchange/exchange_export.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

#include "core/calendar/icon_path.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/file_helpers.h"
#include "core/util/regular_file.h"

namespace brindale::exchange {
namespace {

// The trailing space lets a WHERE clause be appended directly. The column order is the index order
// that StoredEventFrom reads.
const QString kStoredColumns = QStringLiteral(
    "SELECT EventID, BaseID, type, description, details, \"Time\", ForeColor, BackColor, Icon FROM tblEvents ");
const QString kExchangedTypes = QStringLiteral("type IN ('daily', 'special')");

// The row of kStoredColumns, whichever way it was read.
template <typename Field>
StoredEvent StoredEventFrom(const Field& field) {
  StoredEvent e;
  // The indexes 0 to 8 must follow the column order of kStoredColumns.
  e.eventID = field(0).toInt();
  e.baseID = field(1).toInt();
  e.type = field(2).toString();
  e.description = field(3).toString();
  e.details = field(4).toString();
  e.time = field(5).toString();
  e.foreColor = field(6);
  e.backColor = field(7);
  e.icon = field(8).toString();
  return e;
}

StoredEvent StoredEventAt(const storage::RecordSet& rows) {
  return StoredEventFrom([&rows](int i) { return rows.Field(i); });
}

// Many ids are read in one pass over the events, a few one by one.
Result<QHash<int, StoredEvent>> ReadById(storage::Database& db, const std::vector<int>& ids) {
  QHash<int, StoredEvent> byId;
  // Above 64 ids, every exchanged row is read in one query and the ids not asked for are kept too.
  // At 64 or fewer, each id gets its own query. Ids with no row are simply absent from the hash.
  if (ids.size() > 64) {
    auto rows = db.Query(kStoredColumns + QStringLiteral("WHERE ") + kExchangedTypes);
    if (!rows) return rows.error();
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) byId.insert(rows->Field(0).toInt(), StoredEventAt(*rows));
    return byId;
  }
  for (const int id : ids) {
    auto rows = db.Query(kStoredColumns + QStringLiteral("WHERE EventID = ? AND ") + kExchangedTypes, {id});
    if (!rows) return rows.error();
    if (!rows->Eof()) byId.insert(id, StoredEventAt(*rows));
  }
  return byId;
}

QString ColourText(const QVariant& colour) {
  // A null colour gives empty text rather than "0".
  return colour.isNull() ? QString() : QString::number(colour.toLongLong());
}

// Each picture file is read once, however many events show it.
class IconBytes {
 public:
  // paths_ holds a reference, so the InstallPaths must outlive this object.
  explicit IconBytes(const InstallPaths& paths) : paths_(paths), resolver_(paths) {}

  std::optional<ExchangeIcon> For(const QString& icon) {
    QString path = resolver_.Resolve(icon);
    auto bytes = Read(path);
    if (!bytes) {
      // A picture that cannot be read travels as the "no icon" picture.
      path = paths_.IconsFolder() + calendar::kNoIconFile;
      bytes = Read(path);
    }
    if (!bytes) return std::nullopt;
    // The name is that of the file actually read, so a fallback carries the "no icon" file's name.
    return ExchangeIcon{FileNameOfPath(path), *bytes};
  }

 private:
  std::optional<QByteArray> Read(const QString& path) {
    // Failed reads are cached too, so a missing file is tried only once per export.
    if (auto found = cache_.constFind(path); found != cache_.constEnd()) return *found;
    // Reads at most kMaxIconBytes.
    auto read = ReadRegularFile(path, kMaxIconBytes);
    const std::optional<QByteArray> bytes = read ? std::optional<QByteArray>(*read) : std::nullopt;
    cache_.insert(path, bytes);
    return bytes;
  }

  const InstallPaths& paths_;
  calendar::IconResolver resolver_;
  QHash<QString, std::optional<QByteArray>> cache_;
};

}  // namespace

// Error code 1, naming the id.
Error NoSuchEvent(int id) { return MakeError(1, QStringLiteral("There is no daily or special event %1.").arg(id)); }

Status EachStoredEvent(storage::Database& db, const std::function<Status(StoredEvent)>& each) {
  return db.EachRow(kStoredColumns + QStringLiteral("WHERE ") + kExchangedTypes + QStringLiteral(" ORDER BY BaseID, EventID"),
                    {}, [&each](const QVariantList& row) {
                      // Each row's QVariantList is mapped through the same column positions as a
                      // RecordSet row.
                      return each(StoredEventFrom([&row](int i) { return row[i]; }));
                    });
}

QString EventDateText(const QDateTime& when) {
  // The C locale keeps the AM/PM marker unlocalised. With AP present, hh is a 12-hour hour, so
  // 14:05 gives "02:05 PM".
  return when.isValid() ? QLocale::c().toString(when, QStringLiteral("MM/dd/yyyy hh:mm AP")) : QString();
}

Result<std::vector<EventChoice>> ReadEventChoices(storage::Database& db) {
  auto rows = db.Query(QStringLiteral("SELECT EventID, \"Time\", description FROM tblEvents WHERE ") + kExchangedTypes);
  if (!rows) return rows.error();
  std::vector<EventChoice> choices;
  choices.reserve(rows->RecordCount());
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
    choices.push_back(
        {rows->Field(0).toInt(), storage::FromDbText(rows->Field(1).toString()), rows->Field(2).toString()});
  std::stable_sort(choices.begin(), choices.end(), [](const EventChoice& a, const EventChoice& b) {
    // Valid times sort before invalid ones. The stable sort with an EventID tiebreak gives a fixed
    // order.
    if (a.when.isValid() != b.when.isValid()) return a.when.isValid();
    if (a.when != b.when) return a.when < b.when;
    return a.eventID < b.eventID;
  });
  return choices;
}

Result<std::vector<StoredEvent>> ReadStoredEvents(storage::Database& db, const std::vector<int>& ids) {
  auto byId = ReadById(db, ids);
  if (!byId) return byId.error();
  std::vector<StoredEvent> events;
  events.reserve(ids.size());
  // The result follows the order of ids, so an id named twice appears twice. The first id with no
  // row ends the read with NoSuchEvent.
  for (const int id : ids) {
    const auto found = byId->constFind(id);
    if (found == byId->constEnd()) return NoSuchEvent(id);
    events.push_back(*found);
  }
  return events;
}

std::vector<ExchangeEvent> ExchangeEventsOf(const std::vector<StoredEvent>& stored, const InstallPaths& paths) {
  IconBytes icons(paths);
  std::vector<ExchangeEvent> events;
  events.reserve(stored.size());
  for (const StoredEvent& e : stored) {
    ExchangeEvent x{QString::number(e.eventID),
                    e.type,
                    e.description,
                    e.details,
                    e.time,
                    ColourText(e.foreColor),
                    ColourText(e.backColor),
                    QString::number(e.baseID),
                    {}};
    // Daily rows hold no icon; the old system's rows held "1" or nothing.
    if (e.icon.size() > 3) x.icon = icons.For(e.icon);
    events.push_back(std::move(x));
  }
  return events;
}

Result<int> ExportExchangeFile(storage::Database& db, const InstallPaths& paths, const std::vector<int>& ids,
                               const OutputFile& target) {
  auto stored = ReadStoredEvents(db, ids);
  if (!stored) return stored.error();
  if (Status s = WriteOutputFile(target, WriteExchangeDocument(ExchangeEventsOf(*stored, paths))); !s) return s.error();
  // The count is of rows written, duplicates included.
  return int(stored->size());
}

}  // namespace brindale::exchange
