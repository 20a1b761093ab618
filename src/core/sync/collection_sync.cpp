#include "core/sync/collection_sync.h"

#include <QLockFile>
#include <QSet>
#include <QStringDecoder>
#include <QThread>
#include <QUuid>
#include <algorithm>

#include "core/storage/database.h"
#include "core/sync/dav_client.h"
#include "core/sync/dav_xml.h"
#include "core/util/lock_file.h"

namespace brindale::sync {
namespace {

const QString kEtag = kDav + QStringLiteral("getetag");
const QString kResourceType = kDav + QStringLiteral("resourcetype");
const QString kPrincipal = kDav + QStringLiteral("current-user-principal");
const QString kReportSet = kDav + QStringLiteral("supported-report-set");
const QString kSyncCollection = kDav + QStringLiteral("sync-collection");
// The ETag kept for an item the server refused to overwrite: it matches
// none, so the next sync fetches the item and compares.
const QString kStaleEtag = QStringLiteral("(stale)");
// The code of the error for an address that is no collection of the kind.
constexpr int kNoCollection = 2;
// Items asked for in one multiget.
constexpr int kFetchBatch = 100;
// New items of a collection this sync made that go up in one PUT of the
// whole collection rather than one by one: a server that looks for each
// new item's UID among all it holds (Radicale) takes time that grows with
// the square of their number otherwise (10,000 events: most of an hour).
constexpr int kWholeCollectionMinimum = 50;
// The server's time to store or send that many items in one request,
// beyond the usual time-out.
constexpr int kItemsPerTimeout = 1000;

const QByteArray kXmlType = QByteArrayLiteral("application/xml; charset=utf-8");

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

bool IsUtf8(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString text = utf8(bytes);  // decoded only once it is made a string
  return !utf8.hasError();
}

// What the server says changed: every item with its ETag (a full listing)
// or those changed and gone since the token.
struct RemoteChanges {
  QHash<QString, QString> etags;  // href -> ETag
  QSet<QString> gone;
  bool full = true;
  bool byToken = false;  // listed by a sync-collection report
  QString token;
};

struct Fetched {
  QString etag;
  QByteArray data;
};

class CollectionSyncer {
 public:
  CollectionSyncer(storage::Database& db, const CollectionKind& kind, ItemStore& store, SyncAccount account,
                   const QString& password, const SyncOptions& options, const QDateTime& stamp)
      : db_(db),
        kind_(kind),
        store_(store),
        account_(std::move(account)),
        options_(options),
        stamp_(stamp),
        client_(account_.userName, password, options.timeoutMs) {}

  Result<SyncReport> Run() {
    const QUrl server = ServerUrl(account_.server);
    if (Status s = CheckServerAddress(server); !s) return s.error();
    if (Status s = UseCollection(server); !s) return s.error();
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

  // The account's collection, or the one found on the server, once it
  // answers as one: only then is a changed account kept. A kept collection
  // the server no longer has (another client deleted it) is looked for
  // anew, so the syncs after do not fail on it again.
  Status UseCollection(const QUrl& server) {
    Status found = FindCollection(server);
    if (!found && found.error().code == kNoCollection) {
      if (account_.changed) return Unkept(found.error());
      if (account_.collection.isEmpty()) return found;
      const QString gone = report_.collection;
      account_.collection.clear();
      account_.syncToken.clear();
      account_.changed = true;
      found = FindCollection(server);
      if (found)
        report_.replaced = QStringLiteral("The %1 %2 is gone from the server; %3 %4 in its place.")
                               .arg(kind_.noun, gone, report_.collection,
                                    made_ ? QStringLiteral("was made") : QStringLiteral("was found"));
    }
    if (!found || options_.dryRun || (!account_.changed && !account_.collection.isEmpty())) return found;
    account_.collection = report_.collection;
    storage::Transaction tx(db_);
    if (Status s = tx.started() ? StoreAccount(db_, kind_.kind, account_) : tx.Commit(); !s) return s;
    account_.changed = false;
    return tx.Commit();
  }

  Error Unkept(Error e) const {
    e.message += QStringLiteral(" The new settings were not kept.");
    return e;
  }

  Status FindCollection(const QUrl& server) {
    auto collection =
        account_.collection.isEmpty() ? Discover(server) : Result<QUrl>(server.resolved(QUrl(account_.collection)));
    if (!collection) return collection.error();
    collection_ = *collection;
    collection_.setPath(AsFolder(collection_.path()));
    report_.collection = collection_.toString(QUrl::RemoveUserInfo);
    if (collectionPlanned_) return Status::Ok();
    auto offers = OffersSyncCollection();
    if (!offers) return offers.error();
    offersSyncCollection_ = *offers;
    return Status::Ok();
  }

  QString Search() const { return QStringLiteral("the search for the %1").arg(kind_.noun); }

  Result<QUrl> Discover(const QUrl& server) {
    QList<QUrl> tries;
    const QUrl wellKnown = WithPath(server, kind_.wellKnown);
    if (server.path() == QStringLiteral("/"))
      tries << wellKnown << server;
    else
      tries << server << wellKnown;
    QString principal, home;
    for (const QUrl& url : tries) {
      auto r = client_.Send("PROPFIND", url, PropfindBody({kPrincipal, kResourceType, kind_.homeSet}),
                            {{"Depth", "0"}, {"Content-Type", kXmlType}});
      if (!r) return r.error();
      if (r->status == 401 || r->status >= 500) return UnexpectedStatus(*r, Search());
      if (r->status != 207) continue;  // no such address here: the other one may serve
      auto m = ParseMultistatus(r->body);
      if (!m) return m.error();
      const DavEntry* e = EntryFor(*m, r->url.path());
      if (!e) continue;
      if (e->properties.value(kResourceType).elements.contains(kind_.resourceType)) return r->url;
      home = e->properties.value(kind_.homeSet).hrefs.value(0);
      principal = e->properties.value(kPrincipal).hrefs.value(0);
      if (!home.isEmpty() || !principal.isEmpty()) break;
    }
    if (home.isEmpty() && !principal.isEmpty()) {
      auto m = Propfind(WithPath(server, principal), 0, {kind_.homeSet}, Search());
      if (!m) return m.error();
      if (const DavEntry* e = EntryFor(*m, principal)) home = e->properties.value(kind_.homeSet).hrefs.value(0);
    }
    if (home.isEmpty())
      return MakeError(1, QStringLiteral("The server %1 does not say where the %2s of \"%3\" are; enter the "
                                         "%2's address.")
                              .arg(ServerName(server), kind_.noun, account_.userName));
    const QUrl homeUrl = WithPath(server, AsFolder(home));
    auto m = Propfind(homeUrl, 1, QStringList{kResourceType} + kind_.extraProperties, Search());
    if (!m) return m.error();
    QStringList found;
    for (const DavEntry& e : m->entries)
      if (e.properties.value(kResourceType).elements.contains(kind_.resourceType) &&
          (!kind_.holdsItems || kind_.holdsItems(e)))
        found << AsFolder(e.href);
    found.sort();
    if (!found.isEmpty()) return WithPath(server, found.front());
    return MakeCollection(homeUrl);
  }

  // A user without a collection on the server gets one for Brindale's items.
  Result<QUrl> MakeCollection(const QUrl& home) {
    const QUrl url = WithPath(home, home.path() + kind_.madeName + u'/');
    if (options_.dryRun) {
      report_.actions << QStringLiteral("would make the %1 %2").arg(kind_.noun, url.path());
      collectionPlanned_ = true;
      return url;
    }
    auto r = client_.Send(kind_.makeMethod, url, kind_.makeBody, {{"Content-Type", kXmlType}});
    if (!r) return r.error();
    if (!Success(r->status)) return UnexpectedStatus(*r, QStringLiteral("making the %1").arg(kind_.noun));
    made_ = true;
    return url;
  }

  // ---- what changed on the server ----

  Result<bool> OffersSyncCollection() {
    auto m =
        Propfind(collection_, 0, {kResourceType, kReportSet}, QStringLiteral("the look at the %1").arg(kind_.noun));
    const bool missing = !m && (m.error().code == 404 || m.error().code == 410);
    if (!m && !missing) return m.error();
    const DavEntry* e = missing ? nullptr : EntryFor(*m, collection_.path());
    if (!e || !e->properties.value(kResourceType).elements.contains(kind_.resourceType))
      return MakeError(kNoCollection,
                       QStringLiteral("%1 is no %2 on the server%3.")
                           .arg(report_.collection, kind_.noun,
                                missing ? QStringLiteral(" (it answered %1)").arg(m.error().code) : QString()));
    return e->properties.value(kReportSet).elements.contains(kSyncCollection);
  }

  bool IsMember(const QString& href) const {
    return href.startsWith(collection_.path()) && AsFolder(href) != collection_.path() && !href.endsWith(u'/');
  }

  Result<RemoteChanges> ListByEtag() {
    auto m = Propfind(collection_, 1, {kEtag, kResourceType}, QStringLiteral("the list of %1").arg(kind_.items));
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
    out.byToken = true;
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
    auto changes = ListSince(account_.syncToken);
    if (changes) report_.incremental = changes->byToken;
    return changes;
  }

  // What changed since `token` (empty: every item) where the server runs
  // the sync-collection report, else every item with its ETag.
  Result<RemoteChanges> ListSince(const QString& token) {
    if (offersSyncCollection_) {
      auto changes = ListBySyncToken(token);
      if (!changes) return changes.error();
      if (*changes) return std::move(**changes);
    }
    return ListByEtag();
  }

  // A batch the server cannot answer in one multiget (an item's text holds
  // what XML cannot carry, or the server fails on it) is fetched item by
  // item, so only what cannot be read then is left out.
  Result<QHash<QString, Fetched>> Fetch(const QStringList& batch) {
    auto r = client_.Send("REPORT", collection_, MultigetBody(kind_.multiget, kind_.data, batch),
                          {{"Depth", "1"}, {"Content-Type", kXmlType}});
    if (!r) return r.error();
    if (r->status == 500) return FetchEach(batch);
    if (r->status != 207) return UnexpectedStatus(*r, QStringLiteral("fetching %1").arg(kind_.items));
    auto m = ParseMultistatus(r->body);
    if (!m) return FetchEach(batch);
    QHash<QString, Fetched> out;
    for (const DavEntry& e : m->entries)
      if (e.Has(kind_.data) && batch.contains(e.href))
        out.insert(e.href, {Unquoted(e.Text(kEtag)), e.Text(kind_.data).toUtf8()});
    return out;
  }

  Result<QHash<QString, Fetched>> FetchEach(const QStringList& batch) {
    QHash<QString, Fetched> out;
    for (const QString& href : batch) {
      auto r = client_.Send("GET", WithPath(collection_, href));
      if (!r) return r.error();
      if (r->status == 404) continue;  // gone since it was listed
      if (r->status == 500)
        LeaveOut(href, QStringLiteral("the server answered 500 to fetching it"));
      else if (r->status != 200)
        return UnexpectedStatus(*r, QStringLiteral("fetching %1").arg(href));
      else if (!IsUtf8(r->body))
        LeaveOut(href, QStringLiteral("its text is not UTF-8"));
      else
        out.insert(href, {Unquoted(QString::fromUtf8(r->Header("etag"))), r->body});
    }
    return out;
  }

  void LeaveOut(const QString& href, const QString& why) {
    report_.notes << QStringLiteral("%1 was left out: %2").arg(href, why);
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

  // ---- a collection mostly new here, in one request ----

  // Most listed items are to be fetched on a first sync, or on one taking
  // up a first sync that stopped: one query for every item then spares a
  // server slow to fetch by href (xandikos looks through its whole listing
  // for each: 10,000 events in multigets of 100 took 20 minutes).
  static bool FetchesWhole(const RemoteChanges& remote, const QStringList& wanted) {
    return remote.full && !wanted.isEmpty() && wanted.size() * 2 >= remote.etags.size();
  }

  // Fetches every item with the kind's query and takes those `wanted` as
  // the answer arrives, a batch in one transaction as the multigets' are.
  // What it did not bring stays in `wanted` for the multigets: everything
  // where the server refuses the query, the items it leaves out, and the
  // rest of an answer that breaks off or cannot be read.
  Status TakeWholeCollection(QStringList& wanted, QSet<QString>& taken) {
    QSet<QString> open(wanted.cbegin(), wanted.cend());
    QStringList batch;
    QHash<QString, Fetched> fetched;
    Status stored;  // a fault of the database's ends the sync
    const auto takeBatch = [&] {
      stored = TakeBatch(batch, fetched);
      for (const QString& href : std::as_const(batch)) taken.insert(href);
      batch.clear();
      fetched.clear();
      return stored;
    };
    MultistatusReader reader([&](DavEntry&& e) {
      if (!e.Has(kind_.data) || !open.remove(e.href)) return Status::Ok();
      batch << e.href;
      fetched.insert(e.href, {Unquoted(e.Text(kEtag)), e.Text(kind_.data).toUtf8()});
      return batch.size() < kFetchBatch ? Status::Ok() : takeBatch();
    });
    const int patience = options_.timeoutMs * (1 + int(wanted.size()) / kItemsPerTimeout);
    auto r = client_.Send("REPORT", collection_, kind_.query, {{"Depth", "1"}, {"Content-Type", kXmlType}}, patience,
                          [&](const QByteArray& piece) { return reader.Add(piece); });
    if (!stored) return stored;
    if (!r && QThread::currentThread()->isInterruptionRequested()) return r.error();
    // Responses read whole before the answer broke off are taken too.
    if (!batch.isEmpty())
      if (Status s = takeBatch(); !s) return s;
    wanted.removeIf([&](const QString& href) { return !open.contains(href); });
    return Status::Ok();
  }

  // ---- the sync ----

  Status SyncItems() {
    auto remote = collectionPlanned_ ? Result<RemoteChanges>(RemoteChanges{}) : ListChanges();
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
    if (FetchesWhole(*remote, wanted))
      if (Status s = TakeWholeCollection(wanted, fetchedHrefs); !s) return s;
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
    auto token = TokenAfterSync(tokenAfterUpload_.isEmpty() ? remote->token : tokenAfterUpload_);
    if (!token) return token.error();
    // An item left out is listed again next time, not passed by the token.
    if (!options_.dryRun && !token->isEmpty() && report_.notes.isEmpty()) {
      account_.syncToken = *token;
      return WriteAccount(db_, kind_.kind, account_);
    }
    return Status::Ok();
  }

  // The token the next sync lists changes since. A server may tell them as
  // the difference between the collection then and now (xandikos does): an
  // item this sync made after `listed` and another client deleted before
  // the next sync is in neither, and would stay here for good (an item
  // changed or deleted since is not: it was there then). So once this sync
  // made items the token is one listed after, and only when that listing
  // names no change but this sync's own; with another client's change among
  // them (made while this sync ran) there is none, and the next sync
  // compares every item.
  Result<QString> TokenAfterSync(const QString& listed) {
    if (options_.dryRun || !madeSinceListing_) return listed;
    if (listed.isEmpty()) return QString();
    auto after = ListBySyncToken(listed);
    if (!after) return after.error();
    if (!*after) return QString();
    auto items = ReadItems(db_, kind_.kind);
    if (!items) return items.error();
    QHash<QString, QString> known;  // href -> ETag
    for (const SyncItem& i : *items) known.insert(i.href, i.etag);
    const RemoteChanges& changes = **after;
    bool ours = !changes.full || changes.etags.size() == known.size();
    for (auto it = changes.etags.cbegin(); ours && it != changes.etags.cend(); ++it)
      ours = known.contains(it.key()) && known.value(it.key()) == it.value();
    for (const QString& href : changes.gone) ours = ours && !known.contains(href);
    return ours ? changes.token : QString();
  }

  // Every PUT and DELETE goes through here; `makes` for a PUT that may make
  // an item the server does not hold. The kept token is forgotten before
  // the first such: from then on it may pass over what this sync made (see
  // TokenAfterSync), so a sync stopped before it ends leaves the next one
  // to compare every item.
  Result<DavResponse> ChangeServer(bool makes, const QByteArray& method, const QUrl& url, const QByteArray& body,
                                   const DavHeaders& headers, int timeoutMs = 0) {
    if (makes) {
      madeSinceListing_ = true;
      if (!account_.syncToken.isEmpty()) {
        account_.syncToken.clear();
        if (Status s = WriteAccount(db_, kind_.kind, account_); !s) return s.error();
      }
    }
    return client_.Send(method, url, body, headers, timeoutMs);
  }

  Status LoadState() {
    auto items = options_.dryRun && !db_.HasTable(QLatin1String(kItemsTable))
                     ? Result<std::vector<SyncItem>>(std::vector<SyncItem>{})
                     : ReadItems(db_, kind_.kind);
    if (!items) return items.error();
    states_.clear();
    for (SyncItem& i : *items) states_.insert(i.href, std::move(i));
    auto local = store_.Read();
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

  // A user item no state names whose content is `digest`: on a first sync
  // the same item on both sides is one item, not two.
  std::optional<int> UnlinkedTwin(const QString& digest) {
    if (!twinsRead_) {
      twinsRead_ = true;
      QSet<int> linked;
      for (const SyncItem& i : std::as_const(states_)) linked.insert(i.localKey);
      for (auto it = local_.cbegin(); it != local_.cend(); ++it)
        if (!linked.contains(it.key())) twins_.insert(it->digest, it.key());
    }
    const auto twin = twins_.constFind(digest);
    if (twin == twins_.constEnd()) return std::nullopt;
    const int key = twin.value();
    twins_.remove(digest, key);
    return key;
  }

  Status TakeRemote(const QString& href, const Fetched& item) {
    auto remote = store_.Parse(href, item.data);
    if (!remote) {
      LeaveOut(href, remote.error().message);
      return Status::Ok();
    }
    const QString& subject = remote->subject;
    const auto state = states_.constFind(href);
    SyncItem next{href, store_.Uid(item.data), item.etag, 0, remote->digest, item.data};
    const auto write = [&](int key) -> Status {
      auto written = store_.Write(key, *remote);
      if (!written) return written.error();
      next.localKey = *written;
      return WriteItem(db_, kind_.kind, next);
    };
    if (state == states_.constEnd()) {
      if (const std::optional<int> twin = UnlinkedTwin(remote->digest)) {
        handled_.insert(*twin);
        next.localKey = *twin;
        return InOneStep(QStringLiteral("note that \"%1\" is the same on both sides").arg(subject),
                         [&] { return WriteItem(db_, kind_.kind, next); });
      }
      ++report_.downloaded;
      return InOneStep(QStringLiteral("add \"%1\" from the server").arg(subject), [&] { return write(0); });
    }
    handled_.insert(state->localKey);
    const auto local = local_.constFind(state->localKey);
    const bool here = local != local_.constEnd();
    next.localKey = state->localKey;
    if (here && local->digest == remote->digest)  // both sides agree already
      return InOneStep(QStringLiteral("note that \"%1\" is the same on both sides").arg(subject),
                       [&] { return WriteItem(db_, kind_.kind, next); });
    if (remote->digest == state->digest) {  // the same item, written anew: what changed here goes up
      next.digest = state->digest;
      return InOneStep(QStringLiteral("note the new ETag of \"%1\"").arg(subject),
                       [&] { return WriteItem(db_, kind_.kind, next); });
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
    const int mine = state->localKey;
    return InOneStep(QStringLiteral("keep both copies of \"%1\", changed on both sides").arg(subject), [&]() -> Status {
      // The copy first: it is made from the user's item as it was read.
      if (Status s = store_.KeepConflictCopy(mine); !s) return s;
      return write(mine);
    });
  }

  Status TakeRemoteDeletion(const QString& href) {
    const SyncItem state = states_.value(href);
    handled_.insert(state.localKey);
    const auto local = local_.constFind(state.localKey);
    if (local == local_.constEnd())
      return InOneStep(QStringLiteral("forget %1, deleted on both sides").arg(href),
                       [&] { return RemoveItem(db_, kind_.kind, href); });
    if (local->digest == state.digest) {
      ++report_.deletedHere;
      return InOneStep(QStringLiteral("delete \"%1\", deleted on the server").arg(local->subject), [&]() -> Status {
        if (Status s = store_.Delete(state.localKey); !s) return s;
        return RemoveItem(db_, kind_.kind, href);
      });
    }
    // Changed here: it goes back to the server.
    return InOneStep(QStringLiteral("keep \"%1\", deleted on the server and changed here").arg(local->subject), [&] {
      return WriteItem(db_, kind_.kind, {href, state.uid, QString(), state.localKey, QString(), {}});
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
    std::vector<SyncItem> fresh;
    for (const int key : keys) {
      // A dry run changed nothing, so what came from the server is still to do.
      if (options_.dryRun && handled_.contains(key)) continue;
      const LocalSummary& item = local_[key];
      const auto state = byKey.constFind(key);
      if (state == byKey.constEnd()) {
        fresh.push_back(NewState(key));
      } else if (state->etag.isEmpty() || state->digest != item.digest) {
        if (Status s = Upload(key, item, *state); !s) return s;
      }
    }
    auto left = SendWholeCollection(std::move(fresh));
    if (!left) return left.error();
    for (const SyncItem& state : *left)
      if (Status s = UploadNew(state); !s) return s;
    QList<SyncItem> removed;
    for (const SyncItem& i : std::as_const(states_))
      if (!local_.contains(i.localKey) && !(options_.dryRun && handled_.contains(i.localKey))) removed << i;
    for (const SyncItem& i : removed)
      if (Status s = DeleteRemote(i); !s) return s;
    return Status::Ok();
  }

  SyncItem NewState(int key) const {
    const QString uid = QStringLiteral("brindale-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return {collection_.path() + uid + kind_.extension, uid, QString(), key, QString(), {}};
  }

  // The new items of a collection this sync made, in one PUT of the whole
  // collection where the server takes one; those still to be sent item by
  // item come back (all of them after any other answer). The collection's
  // ETag makes sure the PUT replaces nothing another client put there. A
  // server or proxy may refuse so large a body by closing the connection
  // before it has read it; what it kept, if anything, is found by listing.
  Result<std::vector<SyncItem>> SendWholeCollection(std::vector<SyncItem> planned) {
    if (options_.dryRun || !made_ || !kind_.wholeCollection || planned.size() < kWholeCollectionMinimum) return planned;
    QList<QByteArray> resources;
    for (SyncItem& state : planned) {
      resources << store_.Resource(state.localKey, state.uid, stamp_);
      state.serverCopy = resources.back();
    }
    const std::optional<QByteArray> body = kind_.wholeCollection(resources);
    if (!body) return planned;
    auto etag = CollectionEtag();
    if (!etag) return etag.error();
    if (etag->isEmpty()) return planned;
    // Named before they are sent, as one item is: a sync stopped after the
    // PUT finds them on the server under these names.
    if (Status s = WriteStates(planned, false); !s) return s.error();
    const int patience = options_.timeoutMs * (1 + int(planned.size()) / kItemsPerTimeout);
    auto r = ChangeServer(true, "PUT", collection_, *body,
                          {{"If-Match", etag->toUtf8()}, {"Content-Type", kind_.mediaType}}, patience);
    if (!r && r.error().code != kConnectionClosed) return r.error();
    if (r && !Success(r->status)) return planned;
    auto listed = ListSince(QString());
    if (!listed) return listed.error();
    std::vector<SyncItem> sent, left;
    for (SyncItem& state : planned) {
      const auto stored = listed->etags.constFind(state.href);
      if (stored == listed->etags.constEnd()) {
        left.push_back(std::move(state));
        continue;
      }
      const LocalSummary& item = local_[state.localKey];
      state.etag = stored.value();
      state.digest = item.digest;
      ++report_.uploaded;
      report_.actions << QStringLiteral("send \"%1\" to the server").arg(item.subject);
      sent.push_back(std::move(state));
    }
    if (Status s = WriteStates(sent); !s) return s.error();
    // A listing of just what was sent is where the listing of what changed
    // after this sync's changes starts: it need not list all of it again.
    if (left.empty() && listed->etags.size() == qsizetype(sent.size())) {
      tokenAfterUpload_ = listed->token;
      madeSinceListing_ = false;
    }
    return left;
  }

  Result<QString> CollectionEtag() {
    auto m = Propfind(collection_, 0, {kEtag}, QStringLiteral("the look at the %1").arg(kind_.noun));
    if (!m) return m.error();
    const DavEntry* e = EntryFor(*m, collection_.path());
    return e ? Unquoted(e->Text(kEtag)) : QString();
  }

  // Without `sent`, what the items will hold on the server is not kept yet.
  Status WriteStates(const std::vector<SyncItem>& states, bool sent = true) {
    storage::Transaction tx(db_);
    if (!tx.started()) return tx.Commit();
    for (SyncItem state : states) {
      if (!sent) state.serverCopy = QByteArray();
      if (Status s = WriteItem(db_, kind_.kind, state); !s) return s;
    }
    return tx.Commit();
  }

  Status UploadNew(const SyncItem& state) {
    const LocalSummary& item = local_[state.localKey];
    if (options_.dryRun) {
      ++report_.uploaded;
      report_.actions << QStringLiteral("would send \"%1\" to the server").arg(item.subject);
      return Status::Ok();
    }
    // Named before it is sent: a sync stopped after the upload finds it again
    // under this name instead of sending a second copy.
    if (Status s = WriteItem(db_, kind_.kind, state); !s) return s;
    return Put(item, state, store_.Resource(state.localKey, state.uid, stamp_), {{"If-None-Match", "*"}});
  }

  Status Upload(int key, const LocalSummary& item, const SyncItem& state) {
    if (options_.dryRun) {
      ++report_.uploaded;
      report_.actions << QStringLiteral("would send the changes of \"%1\" to the server").arg(item.subject);
      return Status::Ok();
    }
    auto body = Changed(key, item, state);
    if (!body) return body.error();
    DavHeaders conditions;
    if (!state.etag.isEmpty()) conditions.push_back({"If-Match", state.etag.toUtf8()});
    return Put(item, state, *body, conditions);
  }

  // The item as the server is to hold it after the change made here: its
  // server copy with the change written in, or as the user's side holds it
  // where it has none or the change cannot be said in it.
  Result<QByteArray> Changed(int key, const LocalSummary& item, const SyncItem& state) {
    auto copy = ReadServerCopy(db_, kind_.kind, state.href);
    if (!copy) return copy.error();
    if (!copy->isEmpty()) {
      auto edited = store_.Edited(key, *copy, stamp_);
      if (edited) return *edited;
      report_.sentAsHeld << QStringLiteral("\"%1\" went to the server as Brindale holds it, so what other programs "
                                           "gave it there is lost: %2.")
                                .arg(item.subject, edited.error().message);
    }
    return store_.Resource(key, state.uid, stamp_);
  }

  Status Put(const LocalSummary& item, SyncItem state, const QByteArray& body, DavHeaders headers) {
    headers.push_back({"Content-Type", kind_.mediaType});
    // Without an ETag to match the item is new, or made anew where the server deleted it.
    auto r = ChangeServer(state.etag.isEmpty(), "PUT", WithPath(collection_, state.href), body, headers);
    if (!r) return r.error();
    if (r->status == 412) return Refused(state, QStringLiteral("\"%1\"").arg(item.subject));
    if (!Success(r->status)) return UnexpectedStatus(*r, QStringLiteral("sending \"%1\"").arg(item.subject));
    ++report_.uploaded;
    report_.actions << QStringLiteral("send \"%1\" to the server").arg(item.subject);
    state.etag = Unquoted(QString::fromUtf8(r->Header("etag")));
    state.digest = item.digest;
    state.serverCopy = body;
    return WriteItem(db_, kind_.kind, state);
  }

  // The server's copy changed since it was listed: the next sync fetches it
  // and compares, so neither side's change is lost.
  Status Refused(SyncItem state, const QString& what) {
    state.etag = kStaleEtag;
    if (Status s = WriteItem(db_, kind_.kind, state); !s) return s;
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
    auto r = ChangeServer(false, "DELETE", WithPath(collection_, state.href), {}, conditions);
    if (!r) return r.error();
    if (r->status == 412) return Refused(state, state.href);
    if (!Success(r->status) && r->status != 404)
      return UnexpectedStatus(*r, QStringLiteral("deleting %1").arg(state.href));
    report_.actions << QStringLiteral("delete %1 on the server").arg(state.href);
    return RemoveItem(db_, kind_.kind, state.href);
  }

  storage::Database& db_;
  const CollectionKind& kind_;
  ItemStore& store_;
  SyncAccount account_;
  SyncOptions options_;
  QDateTime stamp_;
  DavClient client_;
  QUrl collection_;
  SyncReport report_;
  QHash<QString, SyncItem> states_;
  QHash<int, LocalSummary> local_;
  QMultiHash<QString, int> twins_;  // user items no state names, by digest
  bool twinsRead_ = false;
  QSet<int> handled_;               // items the server's changes reached
  bool collectionPlanned_ = false;  // a dry run found no collection to sync with
  bool made_ = false;               // this sync made the collection
  bool offersSyncCollection_ = false;
  QString tokenAfterUpload_;       // the server's token once the whole calendar went up
  bool madeSinceListing_ = false;  // items were made on the server since the last listing
  bool inBatch_ = false;           // a batch's transaction is open
  bool wrote_ = false;             // the server's changes reached the database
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

QStringList NoticesOf(const SyncReport& r) {
  QStringList out;
  if (!r.replaced.isEmpty()) out << r.replaced;
  for (const QString& n : r.notes) out << QStringLiteral("Left out: ") + n;
  out << r.sentAsHeld;
  return out;
}

Result<SyncAccount> PrepareAccount(storage::Database& db, const AccountChange& change, const QString& kind) {
  auto kept = db.HasTable(QLatin1String(kAccountTable)) ? ReadAccount(db, kind) : Result(SyncAccount{});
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
    // An address no sync could use is refused before it replaces the kept one.
    if (!account.server.isEmpty()) {
      const QUrl server = ServerUrl(account.server);
      if (Status s = CheckServerAddress(server); !s) return s.error();
      if (!account.collection.isEmpty())
        if (Status s = CheckServerAddress(server.resolved(QUrl(account.collection))); !s) return s.error();
    }
    account.syncToken.clear();
    account.changed = true;
  }
  if (account.server.isEmpty() || account.userName.isEmpty())
    return MakeError(1, QStringLiteral("No calendar server is set up for this user: enter the server's address and "
                                       "the user name on it."));
  return account;
}

Status StoreAccount(storage::Database& db, const QString& kind, const SyncAccount& account) {
  if (account.changed)
    if (Status s = ForgetItems(db, kind); !s) return s;
  return WriteAccount(db, kind, account);
}

Result<SyncReport> SyncCollection(storage::Database& db, const CollectionKind& kind, ItemStore& store,
                                  const SyncAccount& account, const QString& password, const SyncOptions& options,
                                  const QDateTime& stamp) {
  // Two syncs of one user at once would each send the other's new items as
  // their own, so every item would be on the server twice. A lock no running
  // sync holds (one killed, however its lock file was left) is taken over.
  QLockFile lock(db.path() + QStringLiteral(".sync-lock"));
  if (!options.dryRun && !db.path().isEmpty() && !TryLockTakingOverStale(lock))
    return MakeError(
        1, lock.error() == QLockFile::LockFailedError
               ? QStringLiteral("Another sync of this user is running; this one did not start. Sync "
                                "again once it has finished.")
               : QStringLiteral("The sync cannot start: its lock file beside %1 cannot be made.").arg(db.path()));
  return CollectionSyncer(db, kind, store, account, password, options, stamp).Run();
}

}  // namespace brindale::sync
