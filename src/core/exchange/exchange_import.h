#pragma once
// Importing an exchange file: reading and checking it, the list the import
// window offers, the icons it carries, and adding the chosen events as new
// rows in one transaction, so a failure leaves the calendar as it was.
#include <QSet>
#include <QString>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_rows.h"
#include "core/paths/install_paths.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

struct ExchangeFile {
  QString path;
  std::vector<ImportRow> events;  // in file order
  QStringList notes;              // what reading it had to leave out, to tell the user
};

// Reads and checks the whole file; a fault anywhere refuses it with a
// message naming the file and the fault (title "Import Failed").
Result<ExchangeFile> LoadExchangeFile(const QString& path);
// The same for a document already in memory.
Result<ExchangeFile> ParseExchangeFile(const QString& path, const QByteArray& bytes);

// The import window's rows, by time; eventID is the event's place in the
// file (its index), since two events of a file may carry one number.
std::vector<EventChoice> ImportChoices(const ExchangeFile& file);

// Writes the file's icons into the install's "Imported Files" folder, where
// the import window shows them from; gives each event's icon file there
// (empty for an event without one), by place in the file.
Result<std::vector<QString>> SaveImportedIcons(const ExchangeFile& file, const InstallPaths& paths);

// The icons of the chosen events that the icons folder already holds with
// other bytes: installing them replaces a picture other events may show,
// so the user is asked first.
QStringList DifferingIcons(const ExchangeFile& file, const std::vector<int>& chosen, const InstallPaths& paths);

struct ImportOptions {
  bool withIcons = true;       // "Import Icons With Events"
  QSet<QString> replaceIcons;  // differing icons the user let replace
};

struct ImportOutcome {
  int added = 0;      // rows
  QStringList notes;  // the file's notes, and the events an earlier import added already, to tell the user
};

// Adds the chosen events (places in the file, in the order given) as new
// rows. Series are kept: the events of one series in the file form one new
// series, numbered after the first of them added. The rows of an iCalendar
// event (by its UID) that an earlier import added alike, and that are still
// in the calendar, are not added again. The one way every import, from the
// command line or from the window, adds its rows.
Result<ImportOutcome> ImportEvents(storage::Database& db, const InstallPaths& paths, const ExchangeFile& file,
                                   const std::vector<int>& chosen, const ImportOptions& options);

}  // namespace brindale::exchange
