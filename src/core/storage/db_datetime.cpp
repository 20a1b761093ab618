#include "core/storage/db_datetime.h"

#include <cmath>

namespace brindale::storage {
namespace {
const QDate kSerialEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

QDateTime FloatingDateTime(QDate day, QTime time) { return QDateTime(day, time, Qt::UTC); }

QString ToDbText(const QDateTime& when) {
  const QDate day = when.date();
  const QTime time = when.time();
  if (!day.isValid() || !time.isValid()) return {};
  return day.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

QString ToDbText(const QDate& day) { return ToDbText(FloatingDateTime(day, QTime(0, 0))); }

// Dates and times are read apart: a date-time read in the local zone would
// lose a time the zone skips.
QDateTime FromDbText(const QString& text) {
  const QString t = text.trimmed();
  const QDate day = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
  if (!day.isValid()) return {};
  if (t.size() == 10) return FloatingDateTime(day, QTime(0, 0));
  if (t[10] != u' ' && t[10] != u'T') return {};
  const QTime time = QTime::fromString(t.mid(11), Qt::ISODateWithMs);
  return time.isValid() ? FloatingDateTime(day, time) : QDateTime();
}

double SerialDayNumber(const QDate& day) { return static_cast<double>(kSerialEpoch.daysTo(day)); }

double SerialDayNumber(const QDateTime& when) {
  const QTime t = when.time();
  const double fraction = (t.hour() * 3600 + t.minute() * 60 + t.second()) / kSecondsPerDay;
  return SerialDayNumber(when.date()) + fraction;
}

QDateTime FromSerialDayNumber(double serial) {
  const double days = std::floor(serial);
  const int seconds = static_cast<int>(std::lround((serial - days) * kSecondsPerDay));
  return FloatingDateTime(kSerialEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0)).addSecs(seconds);
}

}  // namespace brindale::storage
