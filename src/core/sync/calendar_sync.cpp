#include "core/sync/calendar_sync.h"

#include <QSet>
#include <QUuid>
#include <algorithm>

#include "core/storage/database.h"
#include "core/sync/calendar_items.h"
#include "core/sync/dav_client.h"
#include "core/sync/dav_xml.h"

namespace brindale::sync {
namespace {

const QString kEtag = kDav + QStringLiteral("getetag");
const QString kResourceType = kDav + QStringLiteral("resourcetype");
const QString kPrincipal = kDav + QStringLiteral("current-user-principal");
const QString kReportSet = kDav + QStringLiteral("supported-report-set");
const QString kSyncCollection = kDav + QStringLiteral("sync-collection");
const QString kCalendarHome = kCalDav + QStringLiteral("calendar-home-set");
const QString kCalendarType = kCalDav + QStringLiteral("calendar");
const QString kComponents = kCalDav + QStringLiteral("supported-calendar-component-set");
const QString kCalendarData = kCalDav + QStringLiteral("calendar-data");
// The ETag kept for an item the server refused to overwrite: it matches
// none, so the next sync fetches the item and compares.
const QString kStaleEtag = QStringLiteral("(stale)");
// Items asked for in one calendar-multiget.
constexpr int kFetchBatch = 100;

const QByteArray kXmlType = QByteArrayLiteral("application/xml; charset=utf-8");
const QByteArray kIcsType = QByteArrayLiteral("text/calendar; charset=utf-8");

QUrl ServerUrl(const QString& server) {
  QString text = server.trimmed();
  if (!text.contains(QStringLiteral("://"))) text = QStringLiteral("https://") + text;
  QUrl url(text);
  if (url.path().isEmpty()) url.setPath(QStringLiteral("/"));
  return url;
}

QUrl WithPath(const QUrl& base, const QString& path) {
  QUrl url = base;
  url.setPath(path, QUrl::DecodedMode);
  url.setQuery(QString());
  return url;
}

QString AsFolder(QString path) { return path.endsWith(u'/') ? path : path + u'/'; }

QString Unquoted(QString etag) { return etag.trimmed(); }

bool Success(int status) { return status >= 200 && status < 300; }

// What the server says changed: every item with its ETag (a full listing)
// or those changed and gone since the token.
struct RemoteChanges {
  QHash<QString, QString> etags;  // href -> ETag
  QSet<QString> gone;
  bool full = true;
  QString token;
};

struct Fetched {
  QString etag;
  QByteArray ics;
};

class CalendarSyncer {
 public:
  CalendarSyncer(storage::Database& db, SyncAccount account, const QString& password, const SyncOptions& options,
                 const QDateTime& stamp)
      : db_(db),
        account_(std::move(account)),
        options_(options),
        stamp_(stamp),
        client_(account_.userName, password, options.timeoutMs) {}

  Result<SyncReport> Run() {
    const QUrl server = ServerUrl(account_.server);
    if (Status s = CheckServerAddress(server); !s) return s.error();
    auto collection =
        account_.collection.isEmpty() ? Discover(server) : Result<QUrl>(server.resolved(QUrl(account_.collection)));
    if (!collection) return collection.error();
    collection_ = *collection;
    collection_.setPath(AsFolder(collection_.path()));
    report_.collection = collection_.toString(QUrl::RemoveUserInfo);
    if (account_.collection.isEmpty() && !options_.dryRun) {
      account_.collection = report_.collection;
      if (Status s = WriteAccount(db_, kCalendarKind, account_); !s) return s.error();
    }
    if (Status s = SyncItems(); !s) return Stopped(s.error());
    return report_;
  }

 private:
  Error Stopped(Error e) const {
    if (!e.message.endsWith(u'.')) e.message += u'.';
    e.message += QStringLiteral(" The sync stopped; the next one takes up from here.");
    return e;
  }

  // ---- requests ----

  Result<Multistatus> Propfind(const QUrl& url, int depth, const QStringList& props, const QString& step) {
    auto r = client_.Send("PROPFIND", url, PropfindBody(props),
                          {{"Depth", QByteArray::number(depth)}, {"Content-Type", kXmlType}});
    if (!r) return r.error();
    if (r->status != 207) return UnexpectedStatus(*r, step);
    return ParseMultistatus(r->body);
  }

  static const DavEntry* EntryFor(const Multistatus& m, const QString& path) {
    for (const DavEntry& e : m.entries)
      if (AsFolder(e.href) == AsFolder(path)) return &e;
    return m.entries.empty() ? nullptr : &m.entries.front();
  }

  // ---- finding the collection ----

  Result<QUrl> Discover(const QUrl& server) {
    QList<QUrl> tries;
    const QUrl wellKnown = WithPath(server, QStringLiteral("/.well-known/caldav"));
    if (server.path() == QStringLiteral("/"))
      tries << wellKnown << server;
    else
      tries << server << wellKnown;
    QString principal, home;
    for (const QUrl& url : tries) {
      auto r = client_.Send("PROPFIND", url, PropfindBody({kPrincipal, kResourceType, kCalendarHome}),
                            {{"Depth", "0"}, {"Content-Type", kXmlType}});
      if (!r) return r.error();
      if (r->status == 401 || r->status >= 500)
        return UnexpectedStatus(*r, QStringLiteral("the search for the calendar"));
      if (r->status != 207) continue;  // no such address here: the other one may serve
      auto m = ParseMultistatus(r->body);
      if (!m) return m.error();
      const DavEntry* e = EntryFor(*m, r->url.path());
      if (!e) continue;
      if (e->properties.value(kResourceType).elements.contains(kCalendarType)) return r->url;
      home = e->properties.value(kCalendarHome).hrefs.value(0);
      principal = e->properties.value(kPrincipal).hrefs.value(0);
      if (!home.isEmpty() || !principal.isEmpty()) break;
    }
    if (home.isEmpty() && !principal.isEmpty()) {
      auto m = Propfind(WithPath(server, principal), 0, {kCalendarHome}, QStringLiteral("the search for the calendar"));
      if (!m) return m.error();
      if (const DavEntry* e = EntryFor(*m, principal)) home = e->properties.value(kCalendarHome).hrefs.value(0);
    }
    if (home.isEmpty())
      return MakeError(1, QStringLiteral("The server %1 does not say where the calendars of \"%2\" are; enter the "
                                         "calendar's address.")
                              .arg(ServerName(server), account_.userName));
    const QUrl homeUrl = WithPath(server, AsFolder(home));
    auto m = Propfind(homeUrl, 1, {kResourceType, kComponents}, QStringLiteral("the search for the calendar"));
    if (!m) return m.error();
    QStringList calendars;
    for (const DavEntry& e : m->entries) {
      const DavProperty components = e.properties.value(kComponents);
      const bool events = components.names.isEmpty() || components.names.contains(QStringLiteral("VEVENT"));
      if (e.properties.value(kResourceType).elements.contains(kCalendarType) && events) calendars << AsFolder(e.href);
    }
    calendars.sort();
    if (!calendars.isEmpty()) return WithPath(server, calendars.front());
    return MakeCalendar(homeUrl);
  }

  // A user without a calendar on the server gets one for Brindale's events.
  Result<QUrl> MakeCalendar(const QUrl& home) {
    const QUrl url = WithPath(home, home.path() + QStringLiteral("brindale/"));
    if (options_.dryRun) {
      report_.actions << QStringLiteral("would make the calendar %1").arg(url.path());
      calendarPlanned_ = true;
      return url;
    }
    static const QByteArray body = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:mkcalendar xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><d:displayname>Brindale</d:displayname>"
        "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/></c:supported-calendar-component-set>"
        "</d:prop></d:set></c:mkcalendar>");
    auto r = client_.Send("MKCALENDAR", url, body, {{"Content-Type", kXmlType}});
    if (!r) return r.error();
    if (!Success(r->status)) return UnexpectedStatus(*r, QStringLiteral("making a calendar"));
    return url;
  }

  // ---- what changed on the server ----

  Result<bool> OffersSyncCollection() {
    auto m = Propfind(collection_, 0, {kResourceType, kReportSet}, QStringLiteral("the look at the calendar"));
    if (!m) return m.error();
    const DavEntry* e = EntryFor(*m, collection_.path());
    if (!e || !e->properties.value(kResourceType).elements.contains(kCalendarType))
      return MakeError(1, QStringLiteral("%1 is no calendar on the server.").arg(report_.collection));
    return e->properties.value(kReportSet).elements.contains(kSyncCollection);
  }

  bool IsMember(const QString& href) const {
    return href.startsWith(collection_.path()) && AsFolder(href) != collection_.path() && !href.endsWith(u'/');
  }

  Result<RemoteChanges> ListByEtag() {
    auto m = Propfind(collection_, 1, {kEtag, kResourceType}, QStringLiteral("the list of events"));
    if (!m) return m.error();
    RemoteChanges out;
    for (const DavEntry& e : m->entries)
      if (IsMember(e.href) && e.Has(kEtag) &&
          !e.properties.value(kResourceType).elements.contains(kDav + QStringLiteral("collection")))
        out.etags.insert(e.href, Unquoted(e.Text(kEtag)));
    return out;
  }

  // Gives nothing when the server will not run the report after all.
  Result<std::optional<RemoteChanges>> ListBySyncToken(const QString& token) {
    auto r = client_.Send("REPORT", collection_, SyncCollectionBody(token), {{"Content-Type", kXmlType}});
    if (!r) return r.error();
    if ((r->status == 403 || r->status == 409) && r->body.contains("valid-sync-token") && !token.isEmpty())
      return ListBySyncToken(QString());  // the server forgot the token: everything again
    if (r->status == 403 || r->status == 405 || r->status == 501 || r->status == 400)
      return std::optional<RemoteChanges>();
    if (r->status != 207) return UnexpectedStatus(*r, QStringLiteral("the list of changes"));
    auto m = ParseMultistatus(r->body);
    if (!m) return m.error();
    RemoteChanges out;
    out.full = token.isEmpty();
    out.token = m->syncToken;
    for (const DavEntry& e : m->entries) {
      if (!IsMember(e.href)) continue;
      if (e.status == 404)
        out.gone.insert(e.href);
      else if (e.Has(kEtag))
        out.etags.insert(e.href, Unquoted(e.Text(kEtag)));
    }
    return std::optional(std::move(out));
  }

  Result<RemoteChanges> ListChanges() {
    auto offers = OffersSyncCollection();
    if (!offers) return offers.error();
    if (*offers) {
      auto changes = ListBySyncToken(account_.syncToken);
      if (!changes) return changes.error();
      if (*changes) {
        report_.incremental = true;
        return std::move(**changes);
      }
    }
    return ListByEtag();
  }

  Result<QHash<QString, Fetched>> Fetch(const QStringList& batch) {
    QHash<QString, Fetched> out;
    auto r =
        client_.Send("REPORT", collection_, CalendarMultigetBody(batch), {{"Depth", "1"}, {"Content-Type", kXmlType}});
    if (!r) return r.error();
    if (r->status != 207) return UnexpectedStatus(*r, QStringLiteral("fetching events"));
    auto m = ParseMultistatus(r->body);
    if (!m) return m.error();
    for (const DavEntry& e : m->entries)
      if (e.Has(kCalendarData) && batch.contains(e.href))
        out.insert(e.href, {Unquoted(e.Text(kEtag)), e.Text(kCalendarData).toUtf8()});
    return out;
  }

  // One fetched batch is written in one transaction: each item's rows and
  // state stay together, and a stopped sync fetches the batch again.
  Status TakeBatch(const QStringList& batch, const QHash<QString, Fetched>& fetched) {
    std::optional<storage::Transaction> tx;
    if (!options_.dryRun) {
      tx.emplace(db_);
      if (!tx->started()) return tx->Commit();
    }
    inBatch_ = true;
    Status status;
    for (const QString& href : batch)
      if (const auto f = fetched.constFind(href); f != fetched.constEnd() && status) status = TakeRemote(href, *f);
    inBatch_ = false;
    if (!status || !tx) return status;
    return tx->Commit();
  }

  // ---- the sync ----

  Status SyncItems() {
    if (!options_.dryRun)
      if (Status s = EnsureSyncTables(db_); !s) return s;
    auto remote = calendarPlanned_ ? Result<RemoteChanges>(RemoteChanges{}) : ListChanges();
    if (!remote) return remote.error();
    if (Status s = LoadState(); !s) return s;
    QStringList wanted;
    for (auto it = remote->etags.cbegin(); it != remote->etags.cend(); ++it) {
      const auto state = states_.constFind(it.key());
      if (state == states_.constEnd() || state->etag != it.value()) wanted << it.key();
    }
    QSet<QString> stale;
    for (const SyncItem& i : std::as_const(states_))
      if (i.etag == kStaleEtag && !remote->etags.contains(i.href) && !remote->gone.contains(i.href))
        stale.insert(i.href);
    wanted << stale.values();
    wanted.sort();
    QSet<QString> fetchedHrefs;
    for (qsizetype i = 0; i < wanted.size(); i += kFetchBatch) {
      const QStringList batch = wanted.mid(i, kFetchBatch);
      auto fetched = Fetch(batch);
      if (!fetched) return fetched.error();
      if (Status s = TakeBatch(batch, *fetched); !s) return s;
      for (auto it = fetched->cbegin(); it != fetched->cend(); ++it) fetchedHrefs.insert(it.key());
    }
    QStringList gone;
    for (auto it = states_.cbegin(); it != states_.cend(); ++it)
      if (remote->full ? !remote->etags.contains(it.key()) : remote->gone.contains(it.key())) gone << it.key();
    for (const QString& href : std::as_const(stale))
      if (!fetchedHrefs.contains(href) && !gone.contains(href)) gone << href;
    gone.sort();
    for (const QString& href : gone)
      if (Status s = TakeRemoteDeletion(href); !s) return s;
    if (Status s = SendLocalChanges(); !s) return s;
    // An item left out is listed again next time, not passed by the token.
    if (!options_.dryRun && !remote->token.isEmpty() && report_.notes.isEmpty()) {
      account_.syncToken = remote->token;
      return WriteAccount(db_, kCalendarKind, account_);
    }
    return Status::Ok();
  }

  Status LoadState() {
    auto items = options_.dryRun && !db_.HasTable(QLatin1String(kItemsTable))
                     ? Result<std::vector<SyncItem>>(std::vector<SyncItem>{})
                     : ReadItems(db_, kCalendarKind);
    if (!items) return items.error();
    states_.clear();
    for (SyncItem& i : *items) states_.insert(i.href, std::move(i));
    auto local = ReadLocalItems(db_);
    if (!local) return local.error();
    local_ = std::move(*local);
    return Status::Ok();
  }

  // Writes the rows and the state of an item as one change.
  template <typename F>
  Status InOneStep(const QString& action, F&& change) {
    report_.actions << (options_.dryRun ? QStringLiteral("would ") : QString()) + action;
    if (options_.dryRun) return Status::Ok();
    wrote_ = true;
    if (inBatch_) return change();
    storage::Transaction tx(db_);
    if (!tx.started()) return tx.Commit();
    if (Status s = change(); !s) return s;
    return tx.Commit();
  }

  Status TakeRemote(const QString& href, const Fetched& item) {
    auto rows = ParseItem(href, item.ics);
    if (!rows) {
      report_.notes << QStringLiteral("%1 was left out: %2").arg(href, rows.error().message);
      return Status::Ok();
    }
    const QString remoteDigest = DigestOf(*rows);
    const QString subject = rows->front().description;
    const auto state = states_.constFind(href);
    SyncItem next{href, ItemUid(item.ics), item.etag, 0, remoteDigest};
    const auto write = [&](int key) -> Status {
      auto written = WriteItemRows(db_, key, *rows);
      if (!written) return written.error();
      next.localKey = *written;
      return WriteItem(db_, kCalendarKind, next);
    };
    if (state == states_.constEnd()) {
      ++report_.downloaded;
      return InOneStep(QStringLiteral("add \"%1\" from the server").arg(subject), [&] { return write(0); });
    }
    handled_.insert(state->localKey);
    const auto local = local_.constFind(state->localKey);
    const bool here = local != local_.constEnd();
    next.localKey = state->localKey;
    if (here && local->digest == remoteDigest)  // both sides agree already
      return InOneStep(QStringLiteral("note that \"%1\" is the same on both sides").arg(subject),
                       [&] { return WriteItem(db_, kCalendarKind, next); });
    if (remoteDigest == state->digest) {  // the same event, written anew: what changed here goes up
      next.digest = state->digest;
      return InOneStep(QStringLiteral("note the new ETag of \"%1\"").arg(subject),
                       [&] { return WriteItem(db_, kCalendarKind, next); });
    }
    if (here && local->digest == state->digest) {
      ++report_.downloaded;
      return InOneStep(QStringLiteral("change \"%1\" as on the server").arg(subject),
                       [&] { return write(state->localKey); });
    }
    if (!here) {
      ++report_.downloaded;
      return InOneStep(QStringLiteral("keep \"%1\", changed on the server and deleted here").arg(subject),
                       [&] { return write(0); });
    }
    ++report_.conflicts;
    const LocalItem mine = *local;
    return InOneStep(QStringLiteral("keep both copies of \"%1\", changed on both sides").arg(subject), [&]() -> Status {
      if (Status s = write(state->localKey); !s) return s;
      auto copy = AddConflictCopy(db_, mine);
      return copy ? Status::Ok() : Status(copy.error());
    });
  }

  Status TakeRemoteDeletion(const QString& href) {
    const SyncItem state = states_.value(href);
    handled_.insert(state.localKey);
    const auto local = local_.constFind(state.localKey);
    if (local == local_.constEnd())
      return InOneStep(QStringLiteral("forget %1, deleted on both sides").arg(href),
                       [&] { return RemoveItem(db_, kCalendarKind, href); });
    if (local->digest == state.digest) {
      ++report_.deletedHere;
      return InOneStep(QStringLiteral("delete \"%1\", deleted on the server").arg(ItemSubject(*local)),
                       [&]() -> Status {
                         if (Status s = DeleteItemRows(db_, state.localKey); !s) return s;
                         return RemoveItem(db_, kCalendarKind, href);
                       });
    }
    // Changed here: it goes back to the server.
    return InOneStep(QStringLiteral("keep \"%1\", deleted on the server and changed here").arg(ItemSubject(*local)),
                     [&] {
                       return WriteItem(db_, kCalendarKind, {href, state.uid, QString(), state.localKey, QString()});
                     });
  }

  Status SendLocalChanges() {
    // What the server's changes wrote is read again; with none, it stands.
    if (!options_.dryRun && wrote_)
      if (Status s = LoadState(); !s) return s;
    QHash<int, SyncItem> byKey;
    for (const SyncItem& i : std::as_const(states_)) byKey.insert(i.localKey, i);
    QList<int> keys = local_.keys();
    std::sort(keys.begin(), keys.end());
    for (const int key : keys) {
      // A dry run changed nothing, so what came from the server is still to do.
      if (options_.dryRun && handled_.contains(key)) continue;
      const LocalItem& item = local_[key];
      const auto state = byKey.constFind(key);
      if (state == byKey.constEnd()) {
        if (Status s = UploadNew(item); !s) return s;
      } else if (state->etag.isEmpty() || state->digest != item.digest) {
        if (Status s = Upload(item, *state); !s) return s;
      }
    }
    QList<SyncItem> removed;
    for (const SyncItem& i : std::as_const(states_))
      if (!local_.contains(i.localKey) && !(options_.dryRun && handled_.contains(i.localKey))) removed << i;
    for (const SyncItem& i : removed)
      if (Status s = DeleteRemote(i); !s) return s;
    return Status::Ok();
  }

  Status UploadNew(const LocalItem& item) {
    const QString uid = QStringLiteral("brindale-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SyncItem state{collection_.path() + uid + QStringLiteral(".ics"), uid, QString(), item.key, QString()};
    if (options_.dryRun) {
      ++report_.uploaded;
      report_.actions << QStringLiteral("would send \"%1\" to the server").arg(ItemSubject(item));
      return Status::Ok();
    }
    // Named before it is sent: a sync stopped after the upload finds it again
    // under this name instead of sending a second copy.
    if (Status s = WriteItem(db_, kCalendarKind, state); !s) return s;
    return Put(item, state, {{"If-None-Match", "*"}});
  }

  Status Upload(const LocalItem& item, const SyncItem& state) {
    if (options_.dryRun) {
      ++report_.uploaded;
      report_.actions << QStringLiteral("would send the changes of \"%1\" to the server").arg(ItemSubject(item));
      return Status::Ok();
    }
    DavHeaders conditions;
    if (!state.etag.isEmpty()) conditions.push_back({"If-Match", state.etag.toUtf8()});
    return Put(item, state, conditions);
  }

  Status Put(const LocalItem& item, SyncItem state, DavHeaders headers) {
    headers.push_back({"Content-Type", kIcsType});
    auto r = client_.Send("PUT", WithPath(collection_, state.href), ItemIcs(item, state.uid, stamp_), headers);
    if (!r) return r.error();
    if (r->status == 412) return Refused(state, QStringLiteral("\"%1\"").arg(ItemSubject(item)));
    if (!Success(r->status)) return UnexpectedStatus(*r, QStringLiteral("sending \"%1\"").arg(ItemSubject(item)));
    ++report_.uploaded;
    report_.actions << QStringLiteral("send \"%1\" to the server").arg(ItemSubject(item));
    state.etag = Unquoted(QString::fromUtf8(r->Header("etag")));
    state.digest = item.digest;
    return WriteItem(db_, kCalendarKind, state);
  }

  // The server's copy changed since it was listed: the next sync fetches it
  // and compares, so neither side's change is lost.
  Status Refused(SyncItem state, const QString& what) {
    state.etag = kStaleEtag;
    if (Status s = WriteItem(db_, kCalendarKind, state); !s) return s;
    return MakeError(412, QStringLiteral("%1 was changed on the server %2 while Brindale was syncing it")
                              .arg(what, ServerName(collection_)));
  }

  Status DeleteRemote(const SyncItem& state) {
    ++report_.deletedThere;
    if (options_.dryRun) {
      report_.actions << QStringLiteral("would delete %1 on the server").arg(state.href);
      return Status::Ok();
    }
    DavHeaders conditions;
    if (!state.etag.isEmpty()) conditions.push_back({"If-Match", state.etag.toUtf8()});
    auto r = client_.Send("DELETE", WithPath(collection_, state.href), {}, conditions);
    if (!r) return r.error();
    if (r->status == 412) return Refused(state, state.href);
    if (!Success(r->status) && r->status != 404)
      return UnexpectedStatus(*r, QStringLiteral("deleting %1").arg(state.href));
    report_.actions << QStringLiteral("delete %1 on the server").arg(state.href);
    return RemoveItem(db_, kCalendarKind, state.href);
  }

  storage::Database& db_;
  SyncAccount account_;
  SyncOptions options_;
  QDateTime stamp_;
  DavClient client_;
  QUrl collection_;
  SyncReport report_;
  QHash<QString, SyncItem> states_;
  QHash<int, LocalItem> local_;
  QSet<int> handled_;             // items the server's changes reached
  bool calendarPlanned_ = false;  // a dry run found no calendar to sync with
  bool inBatch_ = false;          // a batch's transaction is open
  bool wrote_ = false;            // the server's changes reached the database
};

}  // namespace

QString SummaryOf(const SyncReport& r, bool dryRun) {
  return QStringLiteral("%1 %2, received %3, deleted here %4, deleted on the server %5, conflicts %6")
      .arg(dryRun ? QStringLiteral("Would send") : QStringLiteral("Sent"))
      .arg(r.uploaded)
      .arg(r.downloaded)
      .arg(r.deletedHere)
      .arg(r.deletedThere)
      .arg(r.conflicts);
}

Result<SyncAccount> PrepareAccount(storage::Database& db, const AccountChange& change, bool dryRun) {
  if (!dryRun)
    if (Status s = EnsureSyncTables(db); !s) return s.error();
  auto kept = db.HasTable(QLatin1String(kAccountTable)) ? ReadAccount(db, kCalendarKind) : Result(SyncAccount{});
  if (!kept) return kept.error();
  SyncAccount account = *kept;
  const auto differs = [](const std::optional<QString>& wanted, const QString& now) {
    return wanted && *wanted != now;
  };
  const bool elsewhere = differs(change.server, account.server) || differs(change.userName, account.userName) ||
                         differs(change.collection, account.collection);
  account.server = change.server.value_or(account.server).trimmed();
  account.userName = change.userName.value_or(account.userName);
  if (elsewhere) {
    account.collection = change.collection.value_or(QString());
    account.syncToken.clear();
    if (!dryRun) {
      if (Status s = ForgetItems(db, kCalendarKind); !s) return s.error();
      if (Status s = WriteAccount(db, kCalendarKind, account); !s) return s.error();
    }
  }
  if (account.server.isEmpty() || account.userName.isEmpty())
    return MakeError(1, QStringLiteral("No calendar server is set up for this user: enter the server's address and "
                                       "the user name on it."));
  return account;
}

Result<SyncReport> SyncCalendar(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options, const QDateTime& stamp) {
  return CalendarSyncer(db, account, password, options, stamp).Run();
}

}  // namespace brindale::sync
