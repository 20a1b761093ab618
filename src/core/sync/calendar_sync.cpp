/*
 * Fits the user's events into the generic collection sync. MakeCalendarKind describes CalDAV to
 * it: property names, request bodies, how to make a calendar, and how to join many events into one
 * PUT. CalendarStore answers the sync's questions about the user's side with the calendar_items
 * functions. SyncCalendar builds a store over the database and hands both to SyncCollection.
 * Resource, Edited and KeepConflictCopy look keys up in the map that Read last filled, so Read
 * must come first; an unknown key gives an empty item.
 */
#include "core/sync/calendar_sync.h"

#include "core/exchange/ical_item_edit.h"
#include "core/sync/calendar_items.h"
#include "core/sync/dav_xml.h"

namespace brindale::sync {
namespace {

const QString kComponents = kCalDav + QStringLiteral("supported-calendar-component-set");

// A calendar of the home that takes events (or says nothing of what it takes).
bool TakesEvents(const DavEntry& e) {
  // A calendar that sends no component set gives empty names, which counts as taking events.
  const DavProperty components = e.properties.value(kComponents);
  return components.names.isEmpty() || components.names.contains(QStringLiteral("VEVENT"));
}

// Many items as one calendar for a PUT of the whole calendar: every item's
// events under one VCALENDAR that keeps the calendar's name. Brindale
// writes wall-clock times without time zones of their own; an item with
// one is not joined, as a server splitting the calendar by UID may not
// keep it with its events.
std::optional<QByteArray> WholeCalendar(const QList<QByteArray>& resources) {
  QByteArray out;
  for (const QByteArray& r : resources) {
    // Each resource is cut from its first VEVENT to its last END:VCALENDAR. Only the first
    // resource's header lines are kept, with a calendar name added. Any resource lacking a marker,
    // or holding a VTIMEZONE, refuses the whole join, and the sync then sends items one at a time.
    const qsizetype begin = r.indexOf("BEGIN:VEVENT");
    const qsizetype end = r.lastIndexOf("END:VCALENDAR");
    if (begin < 0 || end < begin || r.contains("BEGIN:VTIMEZONE")) return std::nullopt;
    if (out.isEmpty()) out = r.left(begin) + "X-WR-CALNAME:Brindale\r\n";
    out += r.mid(begin, end - begin);
  }
  return out + "END:VCALENDAR\r\n";
}

CollectionKind MakeCalendarKind() {
  CollectionKind k;
  k.kind = kCalendarKind;
  k.wellKnown = QStringLiteral("/.well-known/caldav");
  k.homeSet = kCalDav + QStringLiteral("calendar-home-set");
  k.resourceType = kCalDav + QStringLiteral("calendar");
  k.multiget = kCalDav + QStringLiteral("calendar-multiget");
  k.data = kCalDav + QStringLiteral("calendar-data");
  // This query asks for the ETag and data of every VEVENT in the collection, in a single REPORT.
  k.query = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:calendar-query xmlns:d=\"DAV:\" "
      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/><c:calendar-data/></d:prop><c:filter>"
      "<c:comp-filter name=\"VCALENDAR\"><c:comp-filter name=\"VEVENT\"/></c:comp-filter></c:filter>"
      "</c:calendar-query>");
  k.mediaType = QByteArrayLiteral("text/calendar; charset=utf-8");
  k.extension = QStringLiteral(".ics");
  k.noun = QStringLiteral("calendar");
  k.items = QStringLiteral("events");
  k.makeMethod = QByteArrayLiteral("MKCALENDAR");
  // The calendar made for the user is named Brindale and takes only VEVENTs; madeName is its path
  // segment under the home.
  k.makeBody = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:mkcalendar xmlns:d=\"DAV:\" "
      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><d:displayname>Brindale</d:displayname>"
      "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/></c:supported-calendar-component-set>"
      "</d:prop></d:set></c:mkcalendar>");
  k.madeName = QStringLiteral("brindale");
  // When the home is searched, holdsItems filters the calendars found. extraProperties makes that
  // PROPFIND ask for the component set TakesEvents reads.
  k.holdsItems = TakesEvents;
  k.extraProperties = {kComponents};
  k.wholeCollection = WholeCalendar;
  return k;
}

// The user's events as items: a series is one.
class CalendarStore final : public ItemStore {
 public:
  explicit CalendarStore(storage::Database& db) : db_(db) {}

  // Replaces the cached items and gives the sync only each key's digest and first subject.
  Result<QHash<int, LocalSummary>> Read() override {
    auto items = ReadLocalItems(db_);
    if (!items) return items.error();
    items_ = std::move(*items);
    QHash<int, LocalSummary> out;
    out.reserve(items_.size());
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) out.insert(it.key(), {it->digest, ItemSubject(*it)});
    return out;
  }
  QByteArray Resource(int key, const QString& uid, const QDateTime& stamp) const override {
    return ItemIcs(items_.value(key), uid, stamp);
  }
  Result<QByteArray> Edited(int key, const QByteArray& serverCopy, const QDateTime& stamp) const override {
    return exchange::EditIcsItem(serverCopy, items_.value(key).rows, stamp);
  }
  Result<RemoteItem> Parse(const QString& href, const QByteArray& data) const override {
    auto rows = ParseItem(href, data);
    if (!rows) return rows.error();
    // A resource that parses but holds no rows is refused with code 1, so the sync leaves it out
    // with this reason.
    if (rows->empty()) return MakeError(1, QStringLiteral("it holds no event"));
    return RemoteItem{DigestOf(*rows), rows->front().description, std::move(*rows)};
  }
  Result<int> Write(int key, const RemoteItem& item) override {
    // The content must be the row vector Parse stored; any_cast to another type throws.
    return WriteItemRows(db_, key, std::any_cast<const std::vector<exchange::ImportRow>&>(item.content));
  }
  Status Delete(int key) override { return DeleteItemRows(db_, key); }
  Status KeepConflictCopy(int key) override {
    // The copy is made from the rows as Read saw them, before Write replaces them.
    auto copy = AddConflictCopy(db_, items_.value(key));
    return copy ? Status::Ok() : Status(copy.error());
  }
  QString Uid(const QByteArray& data) const override { return ItemUid(data); }

 private:
  storage::Database& db_;
  QHash<int, LocalItem> items_;
};

}  // namespace

const CollectionKind& CalendarCollection() {
  // Built once, on the first call; the initialization of a local static is thread-safe in C++.
  static const CollectionKind kind = MakeCalendarKind();
  return kind;
}

Result<SyncReport> SyncCalendar(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options, const QDateTime& stamp) {
  // The store and its cached items live only for this one sync.
  CalendarStore store(db);
  return SyncCollection(db, CalendarCollection(), store, account, password, options, stamp);
}

}  // namespace brindale::sync
