/*
 * Connects the address-book table to the generic collection sync. ContactStore implements
 * ItemStore over tblAddresses: it turns rows into field maps, hashes each map's vCard into a
 * digest for comparison, and writes server cards back as rows. Read must run first, because it
 * numbers unnumbered contacts and fills the contacts_ cache that Resource, Edited and
 * KeepConflictCopy look up; a key it did not read yields empty fields there. Every write passes
 * the display name through FreeName, so nick names stay distinct. SyncContacts builds a fresh
 * store per call and hands it, with the description from MakeAddressBookKind, to SyncCollection.
 */
#include "core/sync/contact_sync.h"

#include <QCryptographicHash>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/contacts/vcard_edit.h"
#include "core/contacts/vcard_reader.h"
#include "core/storage/database.h"
#include "core/sync/dav_xml.h"

namespace brindale::sync {
namespace {

using entrybook::EntryFields;
namespace column = contacts::column;

// Appended to a contact's name for the local copy kept on a conflict; its 11 characters are
// reserved within kNameLength.
const QString kConflictMark = QStringLiteral(" (conflict)");
constexpr int kNameLength = contacts::kNickNameLength;

// Fills in each CardDAV-specific piece the generic sync needs: where discovery starts, which
// properties and reports to ask for, the card media type and file extension, and how to create a
// collection when none exists.
CollectionKind MakeAddressBookKind() {
  CollectionKind k;
  k.kind = kContactsKind;
  k.wellKnown = QStringLiteral("/.well-known/carddav");
  k.homeSet = kCardDav + QStringLiteral("addressbook-home-set");
  k.resourceType = kCardDav + QStringLiteral("addressbook");
  k.multiget = kCardDav + QStringLiteral("addressbook-multiget");
  k.data = kCardDav + QStringLiteral("address-data");
  // An empty filter matches every card; xandikos fails on a prop-filter
  // that would say so.
  k.query = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r:addressbook-query xmlns:d=\"DAV:\" "
      "xmlns:r=\"urn:ietf:params:xml:ns:carddav\"><d:prop><d:getetag/><r:address-data/></d:prop><r:filter/>"
      "</r:addressbook-query>");
  k.mediaType = QByteArrayLiteral("text/vcard; charset=utf-8");
  k.extension = QStringLiteral(".vcf");
  k.noun = QStringLiteral("address book");
  k.items = QStringLiteral("contacts");
  k.makeMethod = QByteArrayLiteral("MKCOL");
  k.makeBody = QByteArrayLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:mkcol xmlns:d=\"DAV:\" "
      "xmlns:r=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop><d:resourcetype><d:collection/><r:addressbook/>"
      "</d:resourcetype><d:displayname>Brindale</d:displayname></d:prop></d:set></d:mkcol>");
  k.madeName = QStringLiteral("brindale-contacts");
  return k;
}

// Double quotes make the column name an SQL identifier whatever it is called.
QString Quoted(const QString& name) { return u'"' + name + u'"'; }

// What the card carries, without the empty addresses a stored list may hold:
// the same contact gives the same digest here and from the server.
QString DigestOf(EntryFields fields) {
  // fields is a copy, so dropping blank addresses leaves the caller's map as it was; the digest is
  // the hex SHA-1 of the card rebuilt from the filtered fields.
  QStringList emails;
  for (const QString& e : fields.value(column::kEmail).toStringList())
    if (!e.trimmed().isEmpty()) emails << e;
  fields.insert(column::kEmail, emails);
  return QString::fromLatin1(QCryptographicHash::hash(contacts::ContactCard(fields), QCryptographicHash::Sha1).toHex());
}

// The address book's columns the sync writes (all but showbirthday, the user's choice here).
QStringList WrittenColumns() {
  // Display comes first and the rest follow in AddressBookKind order; Write and Insert pair each
  // entry of this one list with its value.
  QStringList columns{column::kDisplay};
  for (const QString& c : contacts::AddressBookKind().columns)
    if (c != column::kShowBirthday) columns << c;
  return columns;
}

// The display name is stored as plain text; every other column goes through the address book's own
// conversion to its stored form.
QVariant StoredValue(const QString& c, const EntryFields& fields) {
  if (c == column::kDisplay) return fields.value(c).toString();
  return contacts::AddressBookKind().stored(c, fields.value(c));
}

// Holds one database connection for its lifetime; in a dry run it leaves the table unnumbered.
class ContactStore final : public ItemStore {
 public:
  ContactStore(storage::Database& db, bool dryRun) : db_(db), dryRun_(dryRun) {}

  // Selects ContactID (or NULL when the table has no such column), rowid, the display name and
  // each address-book column, then returns per key the digest and display name while caching the
  // full fields.
  Result<QHash<int, LocalSummary>> Read() override {
    auto numbered = HasNumbers();
    if (!numbered) return numbered.error();
    if (!dryRun_)
      if (Status s = NumberContacts(); !s) return s.error();
    const QStringList columns = contacts::AddressBookKind().columns;
    QStringList select{*numbered ? QStringLiteral("ContactID") : QStringLiteral("NULL"), QStringLiteral("rowid"),
                       Quoted(column::kDisplay)};
    for (const QString& c : columns) select << Quoted(c);
    auto rows = db_.Query(QStringLiteral("SELECT %1 FROM tblAddresses").arg(select.join(QStringLiteral(", "))));
    if (!rows) return rows.error();
    contacts_.clear();
    QHash<int, LocalSummary> out;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
      // A dry run numbers nothing: a contact without a number is new to the sync.
      const int key = rows->Field(0).isNull() ? -rows->Field(1).toInt() : rows->Field(0).toInt();
      EntryFields fields{{column::kDisplay, rows->Field(2).toString()}};
      // Column i of the address book is select item 3 + i, after the key, the rowid and the
      // display name.
      for (int i = 0; i < columns.size(); ++i)
        fields.insert(columns[i], contacts::AddressBookKind().shown(columns[i], rows->Field(3 + i)));
      out.insert(key, {DigestOf(fields), fields.value(column::kDisplay).toString()});
      contacts_.insert(key, std::move(fields));
    }
    return out;
  }

  // A card that came without a UID goes back with one: CardDAV asks every card for one.
  QByteArray Resource(int key, const QString& uid, const QDateTime&) const override {
    // value() gives an empty map for a key Read did not return.
    const EntryFields contact = contacts_.value(key);
    return contacts::ContactCard(contact, uid.isEmpty() ? contacts::ContactUid(contact) : uid);
  }

  // A card without a UID (which a server may have taken) gains one: CardDAV asks every card for one.
  Result<QByteArray> Edited(int key, const QByteArray& serverCopy, const QDateTime& stamp) const override {
    const EntryFields contact = contacts_.value(key);
    // An invalid stamp is replaced by the current UTC time.
    auto card = contacts::EditContactCard(serverCopy, contact, stamp.isValid() ? stamp : QDateTime::currentDateTimeUtc());
    // A failed edit, or a card that already has a UID, goes back unchanged; so does a card without
    // END:VCARD.
    if (!card || !Uid(*card).isEmpty()) return card;
    const qsizetype end = card->lastIndexOf("END:VCARD");
    if (end < 0) return card;
    // The UID line goes just before the last END:VCARD and ends like the card's own lines: CRLF if
    // any appear, else LF.
    const QByteArray lineEnd = card->contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    return card->insert(end, "UID:" + contacts::ContactUid(contact).toUtf8() + lineEnd);
  }

  // The first argument is unused; the digest is computed as for local rows, so an unchanged
  // contact compares equal.
  Result<RemoteItem> Parse(const QString&, const QByteArray& data) const override {
    auto card = contacts::ReadContactCard(data);
    if (!card) return card.error();
    const QString subject = card->fields.value(column::kDisplay).toString();
    return RemoteItem{DigestOf(card->fields), subject, std::move(card->fields)};
  }

  // Key 0 inserts a new row and returns its new number; any other key updates the row with that
  // ContactID and returns the key.
  Result<int> Write(int key, const RemoteItem& item) override {
    EntryFields fields = std::any_cast<const EntryFields&>(item.content);
    auto display = FreeName(fields.value(column::kDisplay).toString(), key);
    if (!display) return display.error();
    fields.insert(column::kDisplay, *display);
    if (key == 0) {
      // A birthday that comes with a new contact is shown on the calendar.
      fields.insert(column::kShowBirthday, fields.value(column::kBirthdate).toDate().isValid());
      return Insert(fields);
    }
    const QStringList columns = WrittenColumns();
    QStringList sets;
    QVariantList values;
    // A birthday the contact did not have before is shown; a kept one keeps the user's choice.
    sets << QStringLiteral("showbirthday = CASE WHEN birthdate IS NULL AND ? IS NOT NULL THEN 1 ELSE showbirthday END");
    // This value fills the CASE's placeholder, so it must come before the column values; SQL
    // evaluates the CASE against the row's old birthdate.
    values << StoredValue(column::kBirthdate, fields);
    for (const QString& c : columns) {
      sets << Quoted(c) + QStringLiteral(" = ?");
      values << StoredValue(c, fields);
    }
    // The key fills the WHERE placeholder, so it comes last.
    values << key;
    if (Status s = db_.Execute(
            QStringLiteral("UPDATE tblAddresses SET %1 WHERE ContactID = ?").arg(sets.join(QStringLiteral(", "))),
            values);
        !s)
      return s.error();
    return key;
  }

  // Deletes by ContactID only, so a row still without a number is never matched.
  Status Delete(int key) override {
    return db_.Execute(QStringLiteral("DELETE FROM tblAddresses WHERE ContactID = ?"), {key});
  }

  // Inserts a second row with the last-read fields under a new number. The name is cut to
  // kNameLength - 11 characters so " (conflict)" fits, and FreeName adds " (2)" and so on if that
  // name is taken as well.
  Status KeepConflictCopy(int key) override {
    EntryFields copy = contacts_.value(key);
    const QString name = copy.value(column::kDisplay).toString().left(kNameLength - kConflictMark.size());
    auto display = FreeName(name + kConflictMark, 0);
    if (!display) return display.error();
    copy.insert(column::kDisplay, *display);
    auto added = Insert(copy);
    return added ? Status::Ok() : Status(added.error());
  }

  // Empty when data is no readable card.
  QString Uid(const QByteArray& data) const override {
    auto card = contacts::ReadContactCard(data);
    return card ? card->uid : QString();
  }

 private:
  // The match ignores case; false means the table has no numbering column yet.
  Result<bool> HasNumbers() {
    auto columns = db_.Columns(QStringLiteral("tblAddresses"));
    if (!columns) return columns.error();
    return columns->contains(QLatin1String(kContactIdColumn), Qt::CaseInsensitive);
  }

  // One above the largest ContactID, or 1 for a table with none, because COALESCE turns the empty
  // MAX into 0.
  Result<int> NextNumber() {
    auto top = db_.Scalar(QStringLiteral("SELECT COALESCE(MAX(ContactID), 0) FROM tblAddresses"));
    if (!top) return top.error();
    return top->toInt() + 1;
  }

  // Gives every contact without a number one, in one step.
  Status NumberContacts() {
    // Rows are numbered in rowid order from NextNumber on: with a largest ContactID of 12 and
    // unnumbered rowids 3 and 9, they get 13 and 14. An empty result returns before any
    // transaction opens.
    auto rows = db_.Query(QStringLiteral("SELECT rowid FROM tblAddresses WHERE ContactID IS NULL ORDER BY rowid"));
    if (!rows) return rows.error();
    if (rows->IsEmpty()) return Status::Ok();
    auto next = NextNumber();
    if (!next) return next.error();
    storage::Transaction tx(db_);
    if (!tx.started()) return tx.Commit();
    int number = *next;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext())
      if (Status s = db_.Execute(QStringLiteral("UPDATE tblAddresses SET ContactID = ? WHERE rowid = ?"),
                                 {number++, rows->Field(0)});
          !s)
        return s;
    // Commit is reached only when every UPDATE succeeded.
    return tx.Commit();
  }

  // The nick name is the address book's key: one another contact has gets a number.
  Result<QString> FreeName(const QString& wanted, int key) {
    // Other rows with this display count, unnumbered ones included, but the row's own ContactID
    // does not, so a contact keeps its own name. If "Ann" is taken, "Ann (2)" and then "Ann (3)"
    // are tried, with wanted cut so that name and suffix stay within kNameLength.
    QString name = wanted.left(kNameLength);
    for (int n = 2;; ++n) {
      auto taken = db_.Scalar(
          QStringLiteral(
              "SELECT count(*) FROM tblAddresses WHERE display = ? AND (ContactID IS NULL OR ContactID <> ?)"),
          {name, key});
      if (!taken) return taken.error();
      if (taken->toInt() == 0) return name;
      const QString suffix = QStringLiteral(" (%1)").arg(n);
      name = wanted.left(kNameLength - suffix.size()) + suffix;
    }
  }

  // Columns are ContactID, showbirthday, then WrittenColumns; values follow in the same order,
  // with one placeholder per column.
  Result<int> Insert(const EntryFields& fields) {
    auto number = NextNumber();
    if (!number) return number.error();
    QStringList columns = WrittenColumns();
    QVariantList values{*number, fields.value(column::kShowBirthday).toBool()};
    for (const QString& c : columns) values << StoredValue(c, fields);
    QStringList quoted{QStringLiteral("ContactID"), QStringLiteral("showbirthday")};
    for (const QString& c : columns) quoted << Quoted(c);
    if (Status s = db_.Execute(QStringLiteral("INSERT INTO tblAddresses (%1) VALUES (%2)")
                                   .arg(quoted.join(QStringLiteral(", ")),
                                        QStringList(quoted.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                               values);
        !s)
      return s.error();
    return *number;
  }

  storage::Database& db_;
  bool dryRun_;
  QHash<int, EntryFields> contacts_;  // as last read
};

}  // namespace

// Built on the first call and kept for the program's life; C++ initializes a function-local static
// once, even with concurrent callers.
const CollectionKind& AddressBookCollection() {
  static const CollectionKind kind = MakeAddressBookKind();
  return kind;
}

// Without an account table or an account of the contacts kind this is false; an account whose
// server is empty also gives false.
bool SyncsContacts(storage::Database& db) {
  if (!db.HasTable(QLatin1String(kAccountTable))) return false;
  auto account = ReadAccount(db, kContactsKind);
  return account && !account->server.isEmpty();
}

Result<SyncReport> SyncContacts(storage::Database& db, const SyncAccount& account, const QString& password,
                                const SyncOptions& options) {
  // The dry-run flag reaches the store so that Read assigns no ContactIDs.
  ContactStore store(db, options.dryRun);
  return SyncCollection(db, AddressBookCollection(), store, account, password, options, {});
}

}  // namespace brindale::sync
