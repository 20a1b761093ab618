// Writing iCalendar: one VEVENT per event, one per series.
#include <libical/ical.h>

#include <QHash>
#include <algorithm>

#include "core/calendar/calendar_reads.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {
namespace {

// Rows of one series that carry the same texts, colours and icon: one VEVENT.
struct Group {
  const StoredEvent* first = nullptr;
  std::vector<QDateTime> times;
};

QString GroupKey(const StoredEvent& e) {
  return QStringList{QString::number(e.baseID), e.type, e.description, e.details, e.foreColor.toString(),
                     e.backColor.toString(),    e.icon}
      .join(QChar(0));
}

std::vector<Group> GroupSeries(const std::vector<StoredEvent>& events) {
  std::vector<Group> groups;
  QHash<QString, size_t> index;
  for (const StoredEvent& e : events) {
    const QDateTime when = storage::FromDbText(e.time);
    if (!when.isValid()) continue;
    if (e.baseID == 0) {
      groups.push_back({&e, {when}});
      continue;
    }
    const QString key = GroupKey(e);
    const auto found = index.constFind(key);
    if (found == index.constEnd()) {
      index.insert(key, groups.size());
      groups.push_back({&e, {when}});
    } else {
      groups[*found].times.push_back(when);
    }
  }
  for (Group& g : groups) std::sort(g.times.begin(), g.times.end());
  return groups;
}

// The rule the editor would have used for these times, if they follow one.
std::optional<icalrecurrencetype> RuleOf(const std::vector<QDateTime>& times) {
  if (times.size() < 2 || times.size() > size_t(kMaxIcsOccurrences) + 1) return std::nullopt;
  const QDateTime& a = times[0];
  const QDateTime& b = times[1];
  icalrecurrencetype_frequency freq;
  if (b == a.addSecs(3600))
    freq = ICAL_HOURLY_RECURRENCE;
  else if (b == a.addDays(1))
    freq = ICAL_DAILY_RECURRENCE;
  else if (b == a.addDays(7))
    freq = ICAL_WEEKLY_RECURRENCE;
  else if (b == a.addMonths(1))
    freq = ICAL_MONTHLY_RECURRENCE;
  else if (b == a.addYears(1))
    freq = ICAL_YEARLY_RECURRENCE;
  else
    return std::nullopt;
  icalrecurrencetype rule;
  icalrecurrencetype_clear(&rule);
  rule.freq = freq;
  rule.count = int(times.size());
  // The rule stands for the rows only when it yields them all: a monthly
  // series from the 31st keeps to month ends, which a rule skips.
  qint64 steps = kMaxRuleSteps;
  const RuleTimes expanded = ExpandRule(rule, ToIcalTime(a), int(times.size()), steps);
  if (expanded.times.size() != times.size()) return std::nullopt;
  for (size_t i = 0; i < times.size(); ++i)
    if (FieldsOf(expanded.times[i]) != times[i]) return std::nullopt;
  return rule;
}

void AddX(icalcomponent* event, const char* name, const QString& value) {
  icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
  icalproperty_set_x_name(p, name);
  icalcomponent_add_property(event, p);
}

// The text whole, when a reader would lose its outer blanks.
void AddExact(icalcomponent* event, const char* name, const QString& text) {
  if (text != text.trimmed()) AddX(event, name, QString::fromLatin1(text.toUtf8().toBase64()));
}

QString UidOf(const StoredEvent& e) { return QStringLiteral("brindale-event-%1").arg(e.eventID); }

icalcomponent* EventOf(const Group& g, const QDateTime& stamp, const QString& uid) {
  const StoredEvent& e = *g.first;
  icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(event, icalproperty_new_uid(uid.toUtf8().constData()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(ToIcalUtc(stamp)));
  icalcomponent_add_property(event, icalproperty_new_dtstart(ToIcalTime(g.times.front())));
  icalcomponent_add_property(event, icalproperty_new_summary(e.description.toUtf8().constData()));
  // Details of blanks alone are the editor's "no details" (" ").
  if (!e.details.trimmed().isEmpty()) {
    icalcomponent_add_property(event, icalproperty_new_description(e.details.toUtf8().constData()));
    if (e.details.contains(QStringLiteral("\r\n")) && e.details.count(u'\n') == e.details.count(QStringLiteral("\r\n")))
      AddX(event, kXLineEnds, QStringLiteral("CRLF"));
  }
  AddX(event, kXType, e.type);
  AddExact(event, kXExactSummary, e.description);
  if (e.details != QStringLiteral(" ")) AddExact(event, kXExactDetails, e.details);
  if (e.type == calendar::kSpecialType) {
    AddX(event, kXIcon, EscapeIcsText(e.icon));
  } else {
    if (!e.foreColor.isNull()) AddX(event, kXForeColor, QString::number(e.foreColor.toLongLong()));
    if (!e.backColor.isNull()) AddX(event, kXBackColor, QString::number(e.backColor.toLongLong()));
  }
  if (e.baseID != 0) AddX(event, kXSeries, QString::number(e.baseID));
  if (const auto rule = RuleOf(g.times)) {
    icalcomponent_add_property(event, icalproperty_new_rrule(*rule));
  } else {
    for (size_t i = 1; i < g.times.size(); ++i) {
      icaldatetimeperiodtype rdate{};
      rdate.time = ToIcalTime(g.times[i]);
      rdate.period = icalperiodtype_null_period();
      icalcomponent_add_property(event, icalproperty_new_rdate(rdate));
    }
  }
  return event;
}

Result<int> WriteRows(const Result<std::vector<StoredEvent>>& stored, const QDateTime& stamp,
                      const OutputFile& target) {
  if (!stored) return stored.error();
  if (Status s = WriteOutputFile(target, WriteIcsDocument(*stored, stamp)); !s) return s.error();
  return int(stored->size());
}

icalcomponent* NewCalendar() {
  PrepareLibical();
  icalcomponent* calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
  icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar, icalproperty_new_prodid("-//Brindale//Brindale 2.5//EN"));
  return calendar;
}

QByteArray TextOf(icalcomponent* calendar) {
  char* text = icalcomponent_as_ical_string_r(calendar);
  QByteArray out(text);
  icalmemory_free_buffer(text);
  icalcomponent_free(calendar);
  return out;
}

}  // namespace

QByteArray WriteIcsDocument(const std::vector<StoredEvent>& events, const QDateTime& stamp) {
  icalcomponent* calendar = NewCalendar();
  for (const Group& g : GroupSeries(events)) icalcomponent_add_component(calendar, EventOf(g, stamp, UidOf(*g.first)));
  return TextOf(calendar);
}

QByteArray WriteIcsSeries(const std::vector<StoredEvent>& rows, const QString& uid, const QDateTime& stamp) {
  icalcomponent* calendar = NewCalendar();
  const std::vector<Group> groups = GroupSeries(rows);
  if (groups.empty()) return TextOf(calendar);
  // One resource holds one UID: the first rows' texts make the master, which
  // repeats on every time; rows that differ override their own time.
  Group master{groups.front().first, {}};
  for (const Group& g : groups) master.times.insert(master.times.end(), g.times.begin(), g.times.end());
  std::sort(master.times.begin(), master.times.end());
  icalcomponent_add_component(calendar, EventOf(master, stamp, uid));
  for (size_t i = 1; i < groups.size(); ++i)
    for (const QDateTime& when : groups[i].times) {
      icalcomponent* own = EventOf({groups[i].first, {when}}, stamp, uid);
      icalcomponent_add_property(own, icalproperty_new_recurrenceid(ToIcalTime(when)));
      icalcomponent_add_component(calendar, own);
    }
  return TextOf(calendar);
}

Result<int> ExportIcsFile(storage::Database& db, QDate from, QDate to, const QDateTime& stamp,
                          const OutputFile& target) {
  auto choices = ReadEventChoices(db);
  if (!choices) return choices.error();
  std::vector<int> ids;
  for (const EventChoice& c : *choices) {
    if (!c.when.isValid()) continue;
    if (from.isValid() && (c.when.date() < from || c.when.date() > to)) continue;
    ids.push_back(c.eventID);
  }
  return WriteRows(ReadStoredEvents(db, ids), stamp, target);
}

Result<int> ExportIcsFile(storage::Database& db, const std::vector<int>& ids, const QDateTime& stamp,
                          const OutputFile& target) {
  return WriteRows(ReadStoredEvents(db, ids), stamp, target);
}

}  // namespace brindale::exchange
