#pragma once
// The texts the alarm clock writes about an alarm: its delivery time as
// the alarm window and the missed-alarm list show it, and the list's line.
#include <QDateTime>
#include <QString>

namespace brindale::tocsin {

// "03/15/26 09:30 AM".
QString DeliveryTimeText(const QDateTime& when);

// "(Ann) Dentist -- Scheduled for: 03/15/26 09:30 AM".
QString MissedAlarmLine(const QString& user, const QString& subject, const QDateTime& when);

}  // namespace brindale::tocsin
