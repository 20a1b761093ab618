#pragma once
// What the two managers' searches share. The query reaches SQL as a bound
// value and is compared as plain text, letter case aside, with each text
// column and with the delivery time as the list shows it: "%", "_", "*",
// "[" and quotes are characters like any other.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace brindale::alarms {

// Saved subjects and details hold two apostrophes for every double quote
// typed, so a query looks for them the same way.
QString SearchText(const QString& query);

struct SearchFilter {
  QString where;  // a condition with the query bound
  QVariantList params;
};

// Any of the text columns holds the query, or the time column as shown
// does. Column names come from the schema, never from the user.
SearchFilter MatchingAnyOf(const QStringList& textColumns, const char* timeColumn, const QString& query);

}  // namespace brindale::alarms
