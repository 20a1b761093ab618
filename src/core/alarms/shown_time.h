#pragma once
// How the alarm and reminder windows write a delivery time and a date. The
// managers' searches compare the query with this same text, so a search
// finds what the list shows.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace brindale::alarms {

// "03/15/2026": the date labels, and the query that lists one day.
inline constexpr char kShownDateFormat[] = "MM/dd/yyyy";

// "03/15/2026 9:30 AM".
QString ShownTime(const QDateTime& when);
QString ShownDate(QDate day);

// An SQL expression giving ShownTime of a stored time column, so a search
// compares the query with the very text the list shows. `column` comes
// from the schema, never from the user.
QString ShownTimeSql(const QString& column);

}  // namespace brindale::alarms
