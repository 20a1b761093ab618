/*
 * Builds the hour, minute, AM/PM and repeat lists once each, on first use, and converts between
 * their texts and times. ComposeClockTime checks each text against its list before handing the
 * numbers to ComposeEventTime, while ClockTimeOf goes the other way and always yields texts the
 * lists hold.
 */
#include "core/calendar/twelve_hour_clock.h"

#include "core/calendar/event_repeats.h"

namespace brindale::calendar {
namespace {

// Zero-padded to two digits, so 5 gives "05" and 45 gives "45".
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

const QStringList& HourTexts() {
  // The lambda runs once, on the first call, and every later call returns a reference to the same
  // list.
  static const QStringList texts = [] {
    QStringList t;
    for (int h = 1; h <= 12; ++h) t << QString::number(h);
    return t;
  }();
  return texts;
}

const QStringList& MinuteTexts() {
  static const QStringList texts = [] {
    QStringList t{QStringLiteral("00"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")};
    for (int m = 1; m <= 59; ++m) t << TwoDigits(m);
    return t;
  }();
  return texts;
}

const QStringList& AmPmTexts() {
  static const QStringList texts{QStringLiteral("AM"), QStringLiteral("PM")};
  return texts;
}

QDateTime ComposeClockTime(const ClockTime& time) {
  // Membership is checked on the exact texts, so minute "5" (not "05") or hour "13" gives an
  // invalid result rather than a time.
  if (!time.date.isValid() || !HourTexts().contains(time.hour) || !MinuteTexts().contains(time.minute) ||
      !AmPmTexts().contains(time.amPm))
    return {};
  // Only the text "PM" sets the afternoon flag; turning hour 12 into midnight or noon is left to
  // ComposeEventTime.
  return ComposeEventTime(time.date, time.hour.toInt(), time.minute.toInt(), time.amPm == AmPmTexts()[1]);
}

ClockTime ClockTimeOf(QDate date, QTime time) {
  // For 00:10 the result is "12", "10", "AM"; for 12:30 it is "12", "30", "PM"; for 13:05 it is
  // "1", "05", "PM".
  const int hour12 = time.hour() % 12;
  return {date, QString::number(hour12 == 0 ? 12 : hour12), TwoDigits(time.minute()),
          AmPmTexts()[time.hour() < 12 ? 0 : 1]};
}

const QStringList& RepeatTexts() {
  static const QStringList texts = [] {
    QStringList t;
    // RepeatCountApplies relies on OneTime coming first in this loop.
    for (RepeatKind kind : {RepeatKind::OneTime, RepeatKind::Hourly, RepeatKind::Daily, RepeatKind::Weekly,
                            RepeatKind::Monthly, RepeatKind::Yearly})
      t << RepeatKindText(kind);
    return t;
  }();
  return texts;
}

bool RepeatCountApplies(const QString& repeat) { return repeat != RepeatTexts().first(); }

}  // namespace brindale::calendar
