#pragma once
// The 12-hour clock every window that takes a time shows (the event editor,
// new alarms and reminders): the hour, minute and AM/PM lists, a time
// composed from their texts and a time of day written as them, and the
// repeat list beside them.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace brindale::calendar {

// "1" to "12".
const QStringList& HourTexts();
// "00", "15", "30", "45", then "01" to "59": the quarters come first, so 15,
// 30 and 45 are listed twice.
const QStringList& MinuteTexts();
// "AM", "PM".
const QStringList& AmPmTexts();

// A day and the three lists' texts.
struct ClockTime {
  QDate date;
  QString hour = QStringLiteral("1");
  QString minute = QStringLiteral("00");
  QString amPm = QStringLiteral("AM");
  bool operator==(const ClockTime&) const = default;
};

// The floating date-time (12 AM is midnight, 12 PM noon); invalid when the
// date is, or a text is none the lists hold.
QDateTime ComposeClockTime(const ClockTime& time);
// The lists' texts of a time of day, on `date`.
ClockTime ClockTimeOf(QDate date, QTime time);

// "One Time", "Hourly", "Daily", "Weekly", "Monthly", "Yearly".
const QStringList& RepeatTexts();
// Whether the repeat count means anything: "One Time" writes one row
// whatever the count box holds.
bool RepeatCountApplies(const QString& repeat);

}  // namespace brindale::calendar
