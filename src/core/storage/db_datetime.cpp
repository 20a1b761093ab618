#include "core/storage/db_datetime.h"

#include <cmath>

namespace brindale::storage {
namespace {
const QDate kSerialEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

QString ToDbText(const QDateTime& when) {
  if (!when.isValid()) return {};
  return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString ToDbText(const QDate& day) { return ToDbText(QDateTime(day, QTime(0, 0))); }

QDateTime FromDbText(const QString& text) {
  const QString t = text.trimmed();
  if (t.size() == 10) {
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
  }
  QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
  if (dt.isValid()) dt.setTimeSpec(Qt::LocalTime);
  return dt;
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
  return QDateTime(kSerialEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0)).addSecs(seconds);
}

}  // namespace brindale::storage
