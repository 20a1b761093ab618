#pragma once
// The time a new alarm or reminder is set for, as its window holds it: a
// date and the hour, minute and AM/PM lists. "Now" comes from the clock
// handed in, as the wall clock the stored times are compared with.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/calendar/twelve_hour_clock.h"
#include "core/util/clock.h"
#include "core/util/user_message.h"

namespace brindale::alarms {

// The date and the 12-hour clock's texts, composed with
// calendar::ComposeClockTime.
using calendar::ClockTime;

// The wall clock of now, comparable with stored times.
QDateTime WallClockNow(const Clock& clock);
bool IsBeforeNow(const QDateTime& floating, const Clock& clock);

// "Unfortunately Brindale cannot send alarms back in time..." with `noun`
// "alarms" or "reminders", an exclamation icon and `title`.
UserMessage BackInTimeMessage(const QString& noun, const QString& title);
inline const QString kPickFutureDateTitle = QStringLiteral("Please choose a future date...");
inline const QString kInvalidTimeTitle = QStringLiteral("Invalid Alarm Time");

// A day picked for an alarm or reminder: refused when it is over, so any
// time later today can still be chosen.
std::optional<UserMessage> RefusePickedDay(QDate picked, const QString& noun, const Clock& clock);

}  // namespace brindale::alarms
