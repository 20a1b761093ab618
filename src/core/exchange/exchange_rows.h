#pragma once
// The events of an exchange file as rows for tblEvents, and the rows of
// tblEvents as events of a file. A file is outside input: every value is
// checked before anything is written.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/exchange/exchange_file.h"
#include "core/util/result.h"

namespace brindale::exchange {

// An event of a file, checked.
struct ImportRow {
  int eventID = 0;  // its number in the file
  QString type;     // "daily" or "special"
  QString description;
  QString details;
  QDateTime when;  // floating
  std::optional<qint32> foreColor;
  std::optional<qint32> backColor;
  int baseID = 0;                    // the series number in the file, 0 for none
  std::optional<ExchangeIcon> icon;  // its name is a bare file name
  QString uid;                       // of the iCalendar event it comes from; empty for an exchange file
};

// The "Time" attribute: our stored text ("2004-03-15 10:00:00") or the text
// of the system this one replaces ("3/15/2004 10:00:00 AM", "3/15/2004" at
// midnight). Null when it is neither.
QDateTime ParseExchangeTime(const QString& text);

// The file name part of an icon name from a file; nothing for a name that
// would leave the folder it is written to or hide there (empty, ".", "..",
// beginning with ".", holding a control character).
std::optional<QString> SafeIconName(const QString& name);

// Checks every event: numbers, type, time within the calendar's years,
// colours, series number, icon name. The first fault refuses them all.
Result<std::vector<ImportRow>> CheckExchangeEvents(const std::vector<ExchangeEvent>& events);

}  // namespace brindale::exchange
