#include "core/exchange/ical_support.h"

#include "core/storage/db_datetime.h"

namespace brindale::exchange {

void PrepareLibical() { icalerror_set_errors_are_fatal(0); }

icaltimetype ToIcalTime(const QDateTime& floating) {
  icaltimetype t = icaltime_null_time();
  t.year = floating.date().year();
  t.month = floating.date().month();
  t.day = floating.date().day();
  t.hour = floating.time().hour();
  t.minute = floating.time().minute();
  t.second = floating.time().second();
  return t;
}

icaltimetype ToIcalUtc(const QDateTime& instant) {
  icaltimetype t = ToIcalTime(instant.toUTC());
  t.zone = icaltimezone_get_utc_timezone();
  return t;
}

QDateTime FieldsOf(const icaltimetype& t) {
  const QDate day(t.year, t.month, t.day);
  const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
  if (!day.isValid() || !time.isValid()) return {};
  return storage::FloatingDateTime(day, time);
}

QDateTime LocalWallClock(const icaltimetype& t) {
  if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return {};
  if (t.is_date || t.zone == nullptr) return FieldsOf(t);
  const QDateTime fields = FieldsOf(t);
  if (!fields.isValid()) return {};
  const time_t instant = icaltime_as_timet_with_zone(t, t.zone);
  const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(instant), Qt::LocalTime);
  return storage::FloatingDateTime(local.date(), local.time());
}

std::vector<icaltimetype> RuleTimes(const icalrecurrencetype& rule, const icaltimetype& start, int limit,
                                    const QDateTime& until) {
  std::vector<icaltimetype> times;
  icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
  if (!it) return times;
  const icaltimetype last = until.isValid() ? ToIcalTime(until) : icaltime_null_time();
  while (int(times.size()) < limit) {
    icaltimetype next = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(next) || next.year > 9999) break;
    if (until.isValid() && icaltime_compare(next, last) > 0) break;
    next.zone = start.zone;
    times.push_back(next);
  }
  icalrecur_iterator_free(it);
  return times;
}

std::vector<QDateTime> ExpandRule(const icalrecurrencetype& rule, const icaltimetype& start, int limit) {
  std::vector<QDateTime> out;
  for (const icaltimetype& t : RuleTimes(rule, start, limit)) out.push_back(FieldsOf(t));
  return out;
}

QString EscapeIcsText(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c == u'\\' || c == u';' || c == u',') out += u'\\';
    if (c == u'\n') {
      out += QStringLiteral("\\n");
      continue;
    }
    if (c == u'\r') continue;
    out += c;
  }
  return out;
}

QString UnescapeIcsText(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const QChar next = text[++i];
    out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
  }
  return out;
}

}  // namespace brindale::exchange
