#pragma once
// Date-time columns hold local time as ISO-8601 text "YYYY-MM-DD HH:MM:SS".
// The serial day number (days since 30 December 1899, time as a fraction)
// is how the calendar's queries compare dates; SQL reaches it as the
// function cdbl(text), the name those queries are written with.
#include <QDateTime>
#include <QString>

namespace brindale::storage {

QString ToDbText(const QDateTime& when);
QString ToDbText(const QDate& day);  // the day at midnight
// Null QDateTime when the text is no date.
QDateTime FromDbText(const QString& text);

double SerialDayNumber(const QDateTime& when);
double SerialDayNumber(const QDate& day);
QDateTime FromSerialDayNumber(double serial);

}  // namespace brindale::storage
