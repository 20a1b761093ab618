#include "core/alarms/shown_time.h"

#include <QLocale>

namespace brindale::alarms {

QString ShownTime(const QDateTime& when) { return QLocale::c().toString(when, QLatin1String(kShownTimeFormat)); }
QString ShownDate(QDate day) { return QLocale::c().toString(day, QLatin1String(kShownDateFormat)); }

}  // namespace brindale::alarms
