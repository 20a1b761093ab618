#pragma once
// How the alarm and reminder windows write a delivery time and a date. The
// managers' searches compare the query with this same text, so a search
// finds what the list shows.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace brindale::alarms {

// "03/15/2026 9:30 AM".
inline constexpr char kShownTimeFormat[] = "MM/dd/yyyy h:mm AP";
// "03/15/2026": the date labels, and the query that lists one day.
inline constexpr char kShownDateFormat[] = "MM/dd/yyyy";

QString ShownTime(const QDateTime& when);
QString ShownDate(QDate day);

}  // namespace brindale::alarms
