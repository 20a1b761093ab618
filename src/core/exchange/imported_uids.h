#pragma once
// What an iCalendar import remembers of the events it added, so that the
// same file imported again adds nothing: for each UID, the key of its rows
// (the BaseID of its series, or the EventID of its one row) and a digest of
// the rows as they were added. It is kept in the table that links the sync's
// items to the user's rows, under a kind of its own: the database's layout
// stays as it is.
#include <QSet>
#include <QString>
#include <vector>

#include "core/exchange/exchange_rows.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

inline const QString kImportedKind = QStringLiteral("ics-import");

// A digest of the rows of one event as an import adds them (texts, time,
// colours, icon), fed a row at a time: FNV-1a, 64 bits, over the UTF-16 of
// the texts and the numbers of the time.
class RowsDigest {
 public:
  void Add(const ImportRow& row);
  QString Text() const;

 private:
  void Feed(quint64 unit) { hash_ = (hash_ ^ unit) * 0x100000001b3ULL; }
  void Feed(const QString& text);

  quint64 hash_ = 0xcbf29ce484222325ULL;
};

// Of the iCalendar events among the chosen rows (places in the file), the
// UIDs an earlier import added with the same rows and whose rows are still
// in the calendar.
Result<QSet<QString>> AlreadyImported(storage::Database& db, const std::vector<ImportRow>& rows,
                                      const std::vector<int>& chosen);

struct ImportedEvent {
  QString uid;
  int key = 0;
  RowsDigest digest;
};
Status RememberImported(storage::Database& db, const std::vector<ImportedEvent>& events);

}  // namespace brindale::exchange
