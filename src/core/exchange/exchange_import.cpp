/*
 * Turns an exchange file into an ExchangeFile and adds chosen events from it to the calendar.
 * Loading reads the file under a size cap, parses the XML and checks each event, and any fault is
 * reported in one "cannot be imported" message. ImportEvents checks every chosen index, installs
 * icons into the icons folder, and then adds the rows and the remembered UIDs inside one
 * transaction. IconsOf is the single collection of icons that InstallIcons, DifferingIcons and
 * SaveImportedIcons all use, so the names the user is asked about are the names that get written.
 */
#include "core/exchange/exchange_import.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <limits>

#include "core/exchange/imported_uids.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/file_helpers.h"
#include "core/util/regular_file.h"

namespace brindale::exchange {
namespace {

const QString kImportFailedTitle = QStringLiteral("Import Failed");

// Error code 1 with the "Import Failed" title; the reason is placed after "cannot be imported: "
// and a full stop is added.
Error CannotImport(const QString& path, const QString& why) {
  return MakeError(1, QStringLiteral("The file \"%1\" cannot be imported: %2.").arg(path, why), kImportFailedTitle);
}

// The icons to write, each name once (the last event carrying it wins, as
// writing them one after another would leave it).
QHash<QString, QByteArray> IconsOf(const ExchangeFile& file, const std::vector<int>& chosen) {
  // QHash::insert replaces the value of a key it already holds, so when chosen events 0 and 2 both
  // carry "a.ico", event 2's bytes are kept. Iteration order is not fixed, so icons are written in
  // no set order.
  QHash<QString, QByteArray> icons;
  for (const int i : chosen)
    if (const auto& icon = file.events[size_t(i)].icon) icons.insert(icon->name, icon->bytes);
  return icons;
}

Status InstallIcons(const ExchangeFile& file, const std::vector<int>& chosen, const InstallPaths& paths,
                    const ImportOptions& options) {
  // With "Import Icons With Events" off, nothing is written and the folder is not created.
  if (!options.withIcons) return Status::Ok();
  const QHash<QString, QByteArray> icons = IconsOf(file, chosen);
  if (icons.isEmpty()) return Status::Ok();
  MakeFolder(paths.IconsFolder());
  // The icons folder is compared again here, just before writing. A name that differs is written
  // only if the user agreed to replace it; absent names and names with identical bytes are written
  // without asking.
  const QStringList differing = DifferingIcons(file, chosen, paths);
  for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
    if (differing.contains(it.key()) && !options.replaceIcons.contains(it.key())) continue;
    // The first failed write ends the install and its message is given the import title; icons
    // written before it stay.
    if (Status s = ReplaceFileAtName(paths.IconsFolder() + it.key(), it.value()); !s)
      return MakeError(1, s.error().message, kImportFailedTitle);
  }
  return Status::Ok();
}

// Unset colours are stored as NULL through an empty QVariant, an event without an icon stores "1"
// in Icon, and every row is shown on the calendar. The BaseID comes from the caller.
Status InsertRow(storage::Database& db, const ImportRow& row, int baseID) {
  const auto colour = [](const std::optional<qint32>& c) { return c ? QVariant(*c) : QVariant(); };
  return db.Execute(QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                                   "BackColor, Icon, showoncalendar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                    {baseID, row.type, row.description, row.details, storage::ToDbText(row.when), colour(row.foreColor),
                     colour(row.backColor), row.icon ? row.icon->name : QStringLiteral("1")});
}

// One skipped row gets the singular text; any other count is put into the plural text.
QString AlreadyThereNote(int rows) {
  return rows == 1 ? QStringLiteral(
                         "1 event was in the calendar already, from an earlier import, and was not added "
                         "again.")
                   : QStringLiteral(
                         "%1 events were in the calendar already, from an earlier import, and were not "
                         "added again.")
                         .arg(rows);
}

// The key and the digest of the rows an import adds for one iCalendar event.
struct AddedEvent {
  // 0 marks a key that has not been set yet; AddRows fills it from the first added row of that
  // UID.
  int key = 0;
  RowsDigest digest;
};

// Example: chosen rows with series 5, 5, 0. The first 5 is inserted with BaseID 0 and gets id 40,
// then 5→40 is recorded and its BaseID is updated to 40. The second 5 is inserted with BaseID 40.
// The 0 row is inserted on its own with BaseID 0.
Result<ImportOutcome> AddRows(storage::Database& db, const ExchangeFile& file, const std::vector<int>& chosen) {
  const auto already = AlreadyImported(db, file.events, chosen);
  if (!already) return already.error();
  // The outcome starts with the notes from reading the file; the skip note is added at the end.
  ImportOutcome outcome{0, file.notes};
  int skipped = 0;
  // Series numbers of the file -> the new series' numbers, for this import only.
  QHash<int, int> series;
  QHash<QString, AddedEvent> added;
  added.reserve(qsizetype(chosen.size()));
  for (const int i : chosen) {
    const ImportRow& row = file.events[size_t(i)];
    // A row whose UID an earlier import left in the calendar is counted, not inserted.
    if (already->contains(row.uid)) {
      ++skipped;
      continue;
    }
    const auto mapped = series.constFind(row.baseID);
    // Only a nonzero series number that has not been mapped yet starts a new series.
    const bool first = row.baseID != 0 && mapped == series.constEnd();
    if (Status s = InsertRow(db, row, row.baseID == 0 || first ? 0 : *mapped); !s) return s.error();
    // Read right after the INSERT, before the UPDATE below can run another statement.
    const int id = int(db.LastInsertId());
    if (first) {
      series.insert(row.baseID, id);
      // The first row of a new series points at itself, so later rows of the series can share its
      // number.
      if (Status s = db.Execute(QStringLiteral("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?"), {id, id}); !s)
        return s.error();
    }
    // Rows without a UID are added but not remembered, so a later import adds them again.
    if (!row.uid.isEmpty()) {
      AddedEvent& event = added[row.uid];
      // The key is set once per UID: a lone row's own id, or the new series number. The digest
      // then collects every row of that UID.
      if (event.key == 0) event.key = row.baseID == 0 ? id : series.value(row.baseID);
      event.digest.Add(row);
    }
    ++outcome.added;
  }
  std::vector<ImportedEvent> remembered;
  remembered.reserve(size_t(added.size()));
  for (auto it = added.cbegin(); it != added.cend(); ++it) remembered.push_back({it.key(), it->key, it->digest});
  // In the order of the table's key, which its index takes fastest.
  std::sort(remembered.begin(), remembered.end(),
            [](const ImportedEvent& a, const ImportedEvent& b) { return a.uid < b.uid; });
  // Runs inside the caller's transaction, so the remembered UIDs are committed together with the
  // rows or not at all.
  if (Status s = RememberImported(db, remembered); !s) return s.error();
  if (skipped > 0) outcome.notes << AlreadyThereNote(skipped);
  return outcome;
}

}  // namespace

Result<ExchangeFile> LoadExchangeFile(const QString& path) {
  // A file that cannot be read, or that is larger than the cap, fails here with the reader's
  // reason.
  auto bytes = ReadRegularFile(path, kMaxExchangeFileBytes);
  if (!bytes) return CannotImport(path, bytes.error().message);
  return ParseExchangeFile(path, *bytes);
}

Result<ExchangeFile> ParseExchangeFile(const QString& path, const QByteArray& bytes) {
  auto read = ReadExchangeDocument(bytes);
  if (!read) return CannotImport(path, read.error().message);
  auto rows = CheckExchangeEvents(*read);
  if (!rows) return CannotImport(path, rows.error().message);
  // The notes start empty here.
  return ExchangeFile{path, std::move(*rows), {}};
}

std::vector<EventChoice> ImportChoices(const ExchangeFile& file) {
  // Sorted by number: comparing date-times is the slow part of sorting them.
  std::vector<std::pair<qint64, int>> order;
  order.reserve(file.events.size());
  for (size_t i = 0; i < file.events.size(); ++i) {
    const QDateTime& when = file.events[i].when;
    // Events without a valid time are given the smallest number, so they sort first. Pairs with
    // equal times compare by index, which keeps them in file order.
    order.emplace_back(when.isValid() ? when.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), int(i));
  }
  std::sort(order.begin(), order.end());
  std::vector<EventChoice> choices;
  choices.reserve(order.size());
  for (const auto& [when, i] : order)
    choices.push_back({i, file.events[size_t(i)].when, file.events[size_t(i)].description});
  return choices;
}

// Covers every event, whether ticked or not. The vector has one entry per event; entries for
// events without an icon stay empty.
Result<std::vector<QString>> SaveImportedIcons(const ExchangeFile& file, const InstallPaths& paths) {
  std::vector<QString> written(file.events.size());
  std::vector<int> all(file.events.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
  const QHash<QString, QByteArray> icons = IconsOf(file, all);
  // With no icons, the all-empty vector is returned and no folder is made.
  if (icons.isEmpty()) return written;
  MakeFolder(paths.ImportedFolder());
  for (auto it = icons.cbegin(); it != icons.cend(); ++it)
    if (Status s = ReplaceFileAtName(paths.ImportedFolder() + it.key(), it.value()); !s)
      return MakeError(1, s.error().message, kImportFailedTitle);
  for (size_t i = 0; i < file.events.size(); ++i)
    if (const auto& icon = file.events[i].icon) written[i] = paths.ImportedFolder() + icon->name;
  return written;
}

QStringList DifferingIcons(const ExchangeFile& file, const std::vector<int>& chosen, const InstallPaths& paths) {
  const QHash<QString, QByteArray> icons = IconsOf(file, chosen);
  QStringList differing;
  for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
    // A file larger than kMaxIconBytes fails to read, so it is counted as present through the
    // exists check and listed as differing.
    auto existing = ReadRegularFile(paths.IconsFolder() + it.key(), kMaxIconBytes);
    // A name that is there but unreadable (a folder, a pipe) is never replaced unasked either.
    const bool present = existing || QFileInfo::exists(paths.IconsFolder() + it.key());
    // Names not in the folder are not listed, because they can be written without asking.
    if (present && (!existing || *existing != it.value())) differing << it.key();
  }
  // Sorted, so the replace questions come in name order.
  differing.sort();
  return differing;
}

Result<ImportOutcome> ImportEvents(storage::Database& db, const InstallPaths& paths, const ExchangeFile& file,
                                   const std::vector<int>& chosen, const ImportOptions& options) {
  for (const int i : chosen)
    if (i < 0 || size_t(i) >= file.events.size()) return CannotImport(file.path, QStringLiteral("no event %1").arg(i));
  if (Status s = InstallIcons(file, chosen, paths, options); !s) return s.error();
  storage::Transaction tx(db);
  // Unlocked, each row would stand on its own and a failure be told after.
  if (!tx.started()) return tx.Commit().error();
  auto outcome = AddRows(db, file, chosen);
  // Returns before Commit, so none of the rows are committed.
  if (!outcome) return outcome.error();
  if (Status s = tx.Commit(); !s) return s.error();
  return outcome;
}

}  // namespace brindale::exchange
