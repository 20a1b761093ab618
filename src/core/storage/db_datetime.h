#pragma once
// Date-time columns hold wall-clock times as the user wrote them, as text
// "YYYY-MM-DD HH:MM:SS" with no zone. In memory such a time is a floating
// QDateTime: one in Qt::UTC that only carries its date and time of day and
// is never converted. A time the local zone skips or repeats at a change
// of offset is then still a time, series keep their clock time across the
// change, and two stored times compare as wall clocks.
//
// The serial day number (days since 30 December 1899, time as a fraction)
// is how the calendar's queries compare dates; SQL reaches it as the
// function cdbl(text), the name those queries are written with.
#include <QDateTime>
#include <QString>

namespace brindale::storage {

// The wall-clock time as a floating date-time.
QDateTime FloatingDateTime(QDate day, QTime time);

// Writes the date-time's own date and time of day, whatever its zone: a
// local time in a gap of the zone (which QDateTime calls invalid) is kept
// as written. Empty when the date or the time is not valid.
QString ToDbText(const QDateTime& when);
QString ToDbText(const QDate& day);  // the day at midnight
// A floating date-time; null when the text is no date.
QDateTime FromDbText(const QString& text);

double SerialDayNumber(const QDateTime& when);
double SerialDayNumber(const QDate& day);
QDateTime FromSerialDayNumber(double serial);  // floating

}  // namespace brindale::storage
