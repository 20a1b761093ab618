#include "core/storage/db_datetime.h"

#include <cmath>
#include <optional>

namespace brindale::storage {
namespace {
const QDate kSerialEpoch(1899, 12, 30);
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

QDateTime FloatingDateTime(QDate day, QTime time) { return QDateTime(day, time, Qt::UTC); }

namespace {

// Written by hand: the general date formatter took a tenth of the time an
// import of 10,000 events takes.
void PutDigits(QChar*& out, int value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = QChar(u'0' + value % 10);
  out += count;
}

}  // namespace

QString ToDbText(const QDateTime& when) {
  const QDate day = when.date();
  const QTime time = when.time();
  if (!day.isValid() || !time.isValid()) return {};
  if (day.year() < 1 || day.year() > 9999)
    return day.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
  QString text(19, Qt::Uninitialized);
  QChar* out = text.data();
  PutDigits(out, day.year(), 4);
  *out++ = u'-';
  PutDigits(out, day.month(), 2);
  *out++ = u'-';
  PutDigits(out, day.day(), 2);
  *out++ = u' ';
  PutDigits(out, time.hour(), 2);
  *out++ = u':';
  PutDigits(out, time.minute(), 2);
  *out++ = u':';
  PutDigits(out, time.second(), 2);
  return text;
}

QString ToDbText(const QDate& day) { return ToDbText(FloatingDateTime(day, QTime(0, 0))); }

// Dates and times are read apart: a date-time read in the local zone would
// lose a time the zone skips.
namespace {

// The digits at [from, from + count) as a number, or -1 when one is none.
int Digits(const QString& t, qsizetype from, qsizetype count) {
  int value = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// "YYYY-MM-DD HH:MM:SS", as ToDbText writes every value, read without the
// general date parser: lists read thousands of them.
std::optional<QDateTime> FromStoredForm(const QString& t) {
  if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':')
    return std::nullopt;
  const int y = Digits(t, 0, 4), mo = Digits(t, 5, 2), d = Digits(t, 8, 2);
  const int h = Digits(t, 11, 2), mi = Digits(t, 14, 2), sec = Digits(t, 17, 2);
  if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0) return std::nullopt;
  const QDate day(y, mo, d);
  const QTime time(h, mi, sec);
  if (!day.isValid() || !time.isValid()) return QDateTime();
  return FloatingDateTime(day, time);
}

}  // namespace

QDateTime FromDbText(const QString& text) {
  if (const auto stored = FromStoredForm(text)) return *stored;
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
