#include "core/exchange/ical_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "core/exchange/ical_aside.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {

void PrepareLibical() { icalerror_set_errors_are_fatal(0); }

namespace {

std::mutex quietMutex;
int quietDepth = 0;
FILE* keptStandardError = nullptr;

ssize_t Discard(void*, const char*, size_t size) { return ssize_t(size); }

FILE* NullStream() {
  static FILE* const stream = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, Discard, nullptr, nullptr});
  return stream;
}

}  // namespace

LibicalQuiet::LibicalQuiet() {
  const std::lock_guard lock(quietMutex);
  if (quietDepth++ > 0) return;
  keptStandardError = stderr;
  if (FILE* null = NullStream()) stderr = null;
}

LibicalQuiet::~LibicalQuiet() {
  const std::lock_guard lock(quietMutex);
  if (--quietDepth == 0) stderr = keptStandardError;
}

QString XValueOf(icalcomponent* component, const char* name) {
  for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
       p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
    if (qstricmp(icalproperty_get_x_name(p), name) != 0) continue;
    const char* value = icalproperty_get_x(p);
    return value ? UnescapeIcsText(QString::fromUtf8(value)) : QString();
  }
  return {};
}

namespace {

// The text as libical takes it, a piece at a time. Its own reader of a
// string looks for the end of the line again for each piece of 80 bytes,
// so one long line (a DESCRIPTION of megabytes, unfolded) took time that
// grew with the square of its length; the end is looked for once here.
struct TextFeed {
  const char* pos;
  const char* end;
  const char* lineEnd;  // just after the current line's LF
  IcsAside* aside;      // null: every line goes to libical
};

// Just after the line at `line`, taking lines aside on the way.
const char* NextLine(TextFeed& feed) {
  for (;;) {
    const char* line = feed.pos;
    if (!feed.aside || *line == ' ' || *line == '\t') {
      const void* lf = std::memchr(line, '\n', size_t(feed.end - line));
      return lf ? static_cast<const char*>(lf) + 1 : feed.end;
    }
    bool taken = false;
    const char* next = feed.aside->Look(line, feed.end, taken);
    if (!taken) return next;
    feed.pos = next;
    if (feed.pos >= feed.end) return feed.end;
  }
}

char* NextPiece(char* out, size_t size, void* data) {
  auto* feed = static_cast<TextFeed*>(data);
  if (feed->pos >= feed->end || size < 2) return nullptr;
  if (feed->lineEnd <= feed->pos) feed->lineEnd = NextLine(*feed);
  if (feed->pos >= feed->end) return nullptr;
  const size_t n = std::min(size - 1, size_t(feed->lineEnd - feed->pos));
  std::memcpy(out, feed->pos, n);
  out[n] = '\0';
  feed->pos += n;
  return out;
}

}  // namespace

icalcomponent* ParseIcalendar(const QByteArray& text, IcsAside* aside) {
  PrepareLibical();
  const LibicalQuiet quiet;
  const char* begin = text.constData();
  TextFeed feed{begin, begin + qstrnlen(begin, size_t(text.size())), begin, aside};
  icalparser* parser = icalparser_new();
  if (!parser) return nullptr;
  icalparser_set_gen_data(parser, &feed);
  icalcomponent* root = icalparser_parse(parser, NextPiece);
  icalparser_free(parser);
  return root;
}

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
  // Not icaltime_is_valid_time: it takes no year after 3000.
  if (icaltime_is_null_time(t)) return {};
  const QDateTime fields = FieldsOf(t);
  if (t.is_date || t.zone == nullptr || !fields.isValid()) return fields;
  const time_t instant = icaltime_as_timet_with_zone(t, t.zone);
  const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(instant), Qt::LocalTime);
  return storage::FloatingDateTime(local.date(), local.time());
}

namespace {

// Plain field arithmetic, free of any zone's gaps.
QDateTime AsUtc(const icaltimetype& t) {
  const QDate day(t.year, t.month, t.day);
  const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
  return day.isValid() && time.isValid() ? QDateTime(day, time, Qt::UTC) : QDateTime();
}

int Entries(const short* list, int size) {
  int n = 0;
  while (n < size && list[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
  return std::max(n, 1);
}

// The time one of libical's steps moves a rule on by, at most: the unit of
// its frequency times its interval, shared among the seconds, minutes and
// hours (and a week's days) it lists below that unit, each of which is a
// step of its own.
double SecondsPerStep(const icalrecurrencetype& rule) {
  double seconds = 0;
  switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
      seconds = 1;
      break;
    case ICAL_MINUTELY_RECURRENCE:
      seconds = 60;
      break;
    case ICAL_HOURLY_RECURRENCE:
      seconds = 3600;
      break;
    case ICAL_DAILY_RECURRENCE:
      seconds = 86400;
      break;
    case ICAL_WEEKLY_RECURRENCE:
      seconds = 7 * 86400;
      break;
    case ICAL_MONTHLY_RECURRENCE:
      seconds = 28 * 86400;
      break;
    default:
      seconds = 365 * 86400;
      break;
  }
  seconds *= std::max<int>(rule.interval, 1);
  if (rule.freq > ICAL_SECONDLY_RECURRENCE) seconds /= Entries(rule.by_second, ICAL_BY_SECOND_SIZE);
  if (rule.freq > ICAL_MINUTELY_RECURRENCE) seconds /= Entries(rule.by_minute, ICAL_BY_MINUTE_SIZE);
  if (rule.freq > ICAL_HOURLY_RECURRENCE) seconds /= Entries(rule.by_hour, ICAL_BY_HOUR_SIZE);
  if (rule.freq == ICAL_WEEKLY_RECURRENCE) seconds /= Entries(rule.by_day, ICAL_BY_DAY_SIZE);
  return std::max(seconds, 1.0);
}

// How far a rule may be followed from `first`: as far as the steps left
// reach, to the end of libical's last year, or to `until` (when valid), the
// soonest; and how it ended if it goes on past there.
std::pair<QDateTime, RuleEnd> Reach(const QDateTime& first, const QDateTime& until, double seconds) {
  std::pair<QDateTime, RuleEnd> out{first.addSecs(qint64(std::min(seconds, 1e13))), RuleEnd::OutOfSteps};
  const QDateTime lastYearEnd(QDate(kLastRuleYear, 12, 31), QTime(23, 59, 59), Qt::UTC);
  if (out.first > lastYearEnd) out = {lastYearEnd, RuleEnd::PastLastYear};
  const QDateTime asked = until.isValid() ? QDateTime(until.date(), until.time(), Qt::UTC) : QDateTime();
  if (asked.isValid() && asked <= out.first) out = {asked, RuleEnd::Complete};
  return out;
}

// Steps through the rule's times from `start`, giving each to `take` until
// it says no more. libical stops a rule only at its UNTIL (or its last
// year), so the rule it is given ends where the steps left run out, or at
// `until` when that is sooner: its own UNTIL is kept when sooner still.
template <typename Take>
RuleEnd WalkRule(icalrecurrencetype rule, const icaltimetype& start, const QDateTime& until, qint64& steps,
                 Take&& take) {
  const QDateTime first = AsUtc(start);
  if (!first.isValid() || rule.freq == ICAL_NO_RECURRENCE) return RuleEnd::Unreadable;
  const double perStep = SecondsPerStep(rule);
  const auto [end, cut] = Reach(first, until, double(steps) * perStep);
  // Its own UNTIL may lie in another zone: a day either way is no matter.
  const bool ownEnd =
      !icaltime_is_null_time(rule.until) && AsUtc(rule.until).isValid() && AsUtc(rule.until) <= end.addDays(-1);
  if (!ownEnd) {
    rule.until = ToIcalTime(end);
    rule.until.is_date = start.is_date;
    rule.until.zone = start.zone;  // compared field by field, without converting
  }
  icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
  if (!it) return RuleEnd::Unreadable;
  int taken = 0;
  RuleEnd ended = RuleEnd::Complete;
  QDateTime reached = first;
  for (;;) {
    icaltimetype next = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(next)) {
      const bool counted = rule.count > 0 && taken >= rule.count;
      ended = counted || ownEnd ? RuleEnd::Complete : cut;
      if (!counted) reached = ownEnd ? AsUtc(rule.until) : end;
      break;
    }
    next.zone = start.zone;
    ++taken;
    reached = AsUtc(next);
    if (!take(next)) {
      ended = RuleEnd::Limit;
      break;
    }
  }
  icalrecur_iterator_free(it);
  const qint64 spent = std::max<qint64>(taken, qint64(double(first.secsTo(reached)) / perStep));
  steps = std::max<qint64>(0, steps - spent);
  return ended;
}

}  // namespace

RuleTimes ExpandRule(const icalrecurrencetype& rule, const icaltimetype& start, int limit, qint64& steps,
                     const QDateTime& until) {
  RuleTimes out;
  if (limit <= 0) return out;
  icalrecurrencetype own = rule;
  // An UNTIL in UTC (as RFC 5545 asks beside a start in a zone) ends a rule
  // whose times are taken on the wall clock: libical would compare it with
  // them field by field, as if they were in UTC too.
  if (!icaltime_is_null_time(own.until) && icaltime_is_utc(own.until) && !icaltime_is_utc(start)) {
    const QDateTime wall = LocalWallClock(own.until);
    if (start.zone == nullptr && wall.isValid()) {
      own.until = ToIcalTime(wall);
    } else if (start.zone != nullptr) {
      own.until = icaltime_convert_to_zone(own.until, const_cast<icaltimezone*>(start.zone));
    }
  }
  out.end = WalkRule(own, start, until, steps, [&](const icaltimetype& t) {
    out.times.push_back(t);
    return int(out.times.size()) < limit;
  });
  return out;
}

bool ZoneChangesWorkOut(icalcomponent* vtimezone, qint64& steps) {
  for (icalcomponent* part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); part;
       part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
    icalproperty* start = icalcomponent_get_first_property(part, ICAL_DTSTART_PROPERTY);
    if (!start) continue;
    for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
      const RuleEnd end = WalkRule(icalproperty_get_rrule(p), icalproperty_get_dtstart(start), {}, steps,
                                   [](const icaltimetype&) { return true; });
      if (end == RuleEnd::OutOfSteps) return false;
    }
  }
  return true;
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
  if (!text.contains(u'\\')) return text;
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
