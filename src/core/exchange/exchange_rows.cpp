/*
 * Checks an exchange file's events and turns each one's attribute texts into an ImportRow. The
 * first bad event refuses the whole list, with a reason that starts "the event" followed by its
 * EventID text. Each event is checked for its number, its type (daily or special), the length of
 * its keywords, its time and storable year range, its colours, its series number and its icon
 * name. ParseExchangeTime and SafeIconName are also available on their own.
 */
#include "core/exchange/exchange_rows.h"

#include <QLocale>
#include <limits>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
#include "core/exchange/import_limits.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {
namespace {

Error Refused(const ExchangeEvent& event, const QString& why) {
  return MakeError(1, QStringLiteral("the event %1 %2").arg(event.eventID, why));
}

std::optional<qint64> WholeNumber(const QString& text) {
  bool ok = false;
  // The text is trimmed and then must be a whole number: " 12 " passes, while "1.5" and "" do not.
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

// An empty colour is a special event's unset column.
Result<std::optional<qint32>> Colour(const ExchangeEvent& event, const QString& text, const char* which) {
  // A blank colour becomes no value, which is later stored as NULL.
  if (text.trimmed().isEmpty()) return std::optional<qint32>();
  const auto n = WholeNumber(text);
  // Only values that fit in qint32 are accepted; 4294967295, for example, is refused.
  if (!n || *n < std::numeric_limits<qint32>::min() || *n > std::numeric_limits<qint32>::max())
    return Refused(event, QStringLiteral("has the %1 \"%2\", which is no colour").arg(QLatin1String(which), text));
  return std::optional<qint32>(qint32(*n));
}

Result<ImportRow> CheckEvent(const ExchangeEvent& event) {
  ImportRow row;
  const auto id = WholeNumber(event.eventID);
  // Numbers from 0 to the qint32 maximum are kept. The rows added by ImportEvents get new ids, not
  // this one.
  if (!id || *id < 0 || *id > std::numeric_limits<qint32>::max()) return Refused(event, "has no valid number");
  row.eventID = int(*id);
  // The type is trimmed and compared without regard to case, so " Daily " passes as daily.
  row.type = event.type.trimmed().toLower();
  if (row.type != calendar::kDailyType && row.type != calendar::kSpecialType)
    return Refused(event,
                   QStringLiteral("has the type \"%1\"; only daily and special events are exchanged").arg(event.type));
  row.description = event.description;
  if (row.description.size() > kMaxImportedKeywords)
    return Refused(event, QStringLiteral("has keywords longer than %1 characters").arg(kMaxImportedKeywords));
  row.details = event.details;
  row.when = ParseExchangeTime(event.time);
  if (!row.when.isValid())
    return Refused(event, QStringLiteral("has the time \"%1\", which is no date").arg(event.time));
  if (!IsStorableTime(row.when)) return Refused(event, QStringLiteral("falls outside the years %1").arg(StorableYearsText()));
  auto fore = Colour(event, event.foreColor, "ForeColor");
  if (!fore) return fore.error();
  auto back = Colour(event, event.backColor, "BackColor");
  if (!back) return back.error();
  row.foreColor = *fore;
  row.backColor = *back;
  // A blank series number means the event is on its own and stands for 0.
  const auto base = event.baseID.trimmed().isEmpty() ? std::optional<qint64>(0) : WholeNumber(event.baseID);
  if (!base || *base < 0 || *base > std::numeric_limits<qint32>::max())
    return Refused(event, QStringLiteral("has the series number \"%1\"").arg(event.baseID));
  row.baseID = int(*base);
  if (event.icon) {
    const auto name = SafeIconName(event.icon->name);
    if (!name)
      return Refused(event, QStringLiteral("names its icon \"%1\", which is no file name").arg(event.icon->name));
    row.icon = ExchangeIcon{*name, event.icon->bytes};
  }
  return row;
}

}  // namespace

QDateTime ParseExchangeTime(const QString& raw) {
  const QString text = raw.trimmed();
  // The stored database form is tried first; if that fails, the date is read as "M/d/yyyy" with an
  // optional clock after a space.
  if (const QDateTime stored = storage::FromDbText(text); stored.isValid()) return stored;
  // Date and clock are read apart: as one local date-time, a time the
  // zone skips would read as none.
  const QLocale c = QLocale::c();
  const QDate day = c.toDate(text.section(u' ', 0, 0), QStringLiteral("M/d/yyyy"));
  if (!day.isValid()) return {};
  const QString clock = text.section(u' ', 1).trimmed();
  // A date without a clock falls at midnight.
  if (clock.isEmpty()) return storage::FloatingDateTime(day, QTime(0, 0));
  // Tried in order: a clock "2:05 PM" fails "h:mm:ss AP" and matches "h:mm AP".
  for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
    const QTime time = c.toTime(clock, QLatin1String(format));
    if (time.isValid()) return storage::FloatingDateTime(day, time);
  }
  return {};
}

std::optional<QString> SafeIconName(const QString& name) {
  // Names written on the old system may carry backslashes.
  const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  const QString bare = name.mid(cut + 1);
  // A leading dot refuses ".", ".." and hidden names.
  if (bare.isEmpty() || bare.startsWith(u'.')) return std::nullopt;
  for (const QChar c : bare)
    if (c.category() == QChar::Other_Control) return std::nullopt;
  return bare;
}

Result<std::vector<ImportRow>> CheckExchangeEvents(const std::vector<ExchangeEvent>& events) {
  std::vector<ImportRow> rows;
  rows.reserve(events.size());
  for (const ExchangeEvent& event : events) {
    auto row = CheckEvent(event);
    // Stops at the first refused event; the rows before it are dropped.
    if (!row) return row.error();
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace brindale::exchange
