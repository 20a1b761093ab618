/*
 * Turns a manager's query into the text compared with saved rows, and into an SQL condition
 * testing it against each given column and the shown delivery time.
 */
#include "core/alarms/schedule_search.h"

#include "core/alarms/shown_time.h"
#include "core/calendar/event_records.h"

namespace brindale::alarms {

QString SearchText(const QString& query) { return calendar::ReplaceDoubleQuotes(query); }

SearchFilter MatchingAnyOf(const QStringList& textColumns, const char* timeColumn, const QString& query) {
  QStringList tests;
  // Every test uses ?1, so the single bound value serves all of them.
  for (const QString& column : textColumns) tests << QStringLiteral("contains_text(%1, ?1)").arg(column);
  tests << QStringLiteral("contains_text(%1, ?1)").arg(ShownTimeSql(QLatin1String(timeColumn)));
  return {QLatin1Char('(') + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')'), {SearchText(query)}};
}

}  // namespace brindale::alarms
