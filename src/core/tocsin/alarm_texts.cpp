/*
 * Formats an alarm's delivery time and its missed-alarm line.
 */
#include "core/tocsin/alarm_texts.h"

#include <QLocale>

namespace brindale::tocsin {

QString DeliveryTimeText(const QDateTime& when) {
  // The C locale keeps the AM/PM marker the same under every user locale.
  return QLocale::c().toString(when, QStringLiteral("MM/dd/yy hh:mm AP"));
}

QString MissedAlarmLine(const QString& user, const QString& subject, const QDateTime& when) {
  return QStringLiteral("(%1) %2 -- Scheduled for: %3").arg(user, subject, DeliveryTimeText(when));
}

}  // namespace brindale::tocsin
