#pragma once
// Date-time columns hold local time as ISO-8601 text "YYYY-MM-DD HH:MM:SS".
// The serial day number (days since 30 December 1899, time as a fraction)
// is what "cdbl(date)" means in the calendar's comparisons.
#include <QDateTime>
#include <QString>

namespace brindale::storage {

QString ToDbText(const QDateTime& when);
QString ToDbText(const QDate& day);  // the day at midnight
// Null QDateTime when the text is no date.
QDateTime FromDbText(const QString& text);

double cdbl(const QDateTime& when);
double cdbl(const QDate& day);
QDateTime FromSerial(double serial);

}  // namespace brindale::storage
