// Writing iCalendar: one VEVENT per event; a series is one VEVENT that
// repeats, with an override for each of its rows that differs.
#include <libical/ical.h>

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QTimeZone>
#include <algorithm>

#include "core/calendar/calendar_reads.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_series.h"
#include "core/exchange/ical_support.h"
#include "core/exchange/ical_texts.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/file_helpers.h"

namespace brindale::exchange {
namespace {

// The texts, colours and icon a row shows: rows of a series that differ
// from its first row in these are written as overrides.
QString LookOf(const StoredEvent& e) {
  return QStringList{e.type, e.description, e.details, e.foreColor.toString(), e.backColor.toString(), e.icon}.join(
      QChar(0));
}

// The zone an export writes its times in, as libical knows it.
class ExportZone {
 public:
  explicit ExportZone(const IcsTimes& times) {
    if (times.zone.isEmpty()) return;
    if (times.zone == "UTC" || times.zone == "Etc/UTC") {
      utc_ = true;
      return;
    }
    builtin_ = icaltimezone_get_builtin_timezone(times.zone.constData());
    if (builtin_) id_ = times.zone;
  }

  // A wall-clock time as written: in the zone, in UTC, or floating.
  icaltimetype Time(const QDateTime& wall) const {
    icaltimetype t = ToIcalTime(wall);
    if (utc_) t.zone = icaltimezone_get_utc_timezone();
    return t;
  }

  // A rule's end: in UTC for a time in a zone, as RFC 5545 asks.
  icaltimetype Until(const QDateTime& wall) const {
    if (id_.isEmpty()) return Time(wall);
    return ToIcalUtc(QDateTime(wall.date(), wall.time(), QTimeZone(id_)));
  }

  icalproperty* Zoned(icalproperty* p) const {
    if (!id_.isEmpty()) icalproperty_add_parameter(p, icalparameter_new_tzid(id_.constData()));
    return p;
  }

  // The zone's rules for readers, under the plain name the times give.
  QByteArray Definition() const {
    if (!builtin_) return {};
    icalcomponent* zone = icalcomponent_new_clone(icaltimezone_get_component(builtin_));
    if (!zone) return {};
    icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
    if (tzid) icalproperty_set_tzid(tzid, id_.constData());
    char* text = icalcomponent_as_ical_string_r(zone);
    QByteArray out(text);
    icalmemory_free_buffer(text);
    icalcomponent_free(zone);
    return out;
  }

 private:
  icaltimezone* builtin_ = nullptr;
  QByteArray id_;
  bool utc_ = false;
};

void AddTexts(icalcomponent* event, const StoredEvent& e) {
  SetSubject(event, e.description);
  SetDetails(event, e.details);
  SetType(event, e.type);
  if (e.type == calendar::kSpecialType)
    SetIcon(event, e.icon);
  else
    SetColours(event, e.foreColor, e.backColor);
  if (e.baseID != 0) AddXProperty(event, kXSeries, QString::number(e.baseID));
}

// One VEVENT of `e` at `when`, lasting as long as readers are told; an
// override of a series names the `place` it stands for.
icalcomponent* EventAt(const StoredEvent& e, const QDateTime& when, const QString& uid, const QDateTime& stamp,
                       const ExportZone& zone, const QDateTime& place = {}) {
  icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(event, icalproperty_new_uid(uid.toUtf8().constData()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(ToIcalUtc(stamp)));
  if (place.isValid())
    icalcomponent_add_property(event, zone.Zoned(icalproperty_new_recurrenceid(zone.Time(place))));
  icalcomponent_add_property(event, zone.Zoned(icalproperty_new_dtstart(zone.Time(when))));
  icalcomponent_add_property(event,
                             zone.Zoned(icalproperty_new_dtend(zone.Time(when.addSecs(kExportedMinutes * 60)))));
  AddTexts(event, e);
  return event;
}

QByteArray TextOf(icalcomponent* component) {
  char* text = icalcomponent_as_ical_string_r(component);
  QByteArray out(text);
  icalmemory_free_buffer(text);
  icalcomponent_free(component);
  return out;
}

// Writes a calendar a series at a time, so what is held in memory is one
// series whatever the number of events.
class IcsStream {
 public:
  IcsStream(QIODevice& out, const IcsTimes& times, const QDateTime& stamp)
      : out_(out), zone_(times), stamp_(stamp) {
    PrepareLibical();
    out_.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Brindale//Brindale 2.5//EN\r\n");
    out_.write(zone_.Definition());
  }

  // One event, or the rows of one series in time order (rows without a
  // time are left out).
  void Add(const std::vector<StoredEvent>& rows, const QString& uid) {
    std::vector<std::pair<QDateTime, const StoredEvent*>> timed;
    for (const StoredEvent& e : rows)
      if (const QDateTime when = storage::FromDbText(e.time); when.isValid()) timed.emplace_back(when, &e);
    if (timed.empty()) return;
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QDateTime> times;
    for (const auto& [when, row] : timed) times.push_back(when);
    const SeriesPlan plan = PlanSeries(times);
    const StoredEvent& first = *timed.front().second;
    // A row moved off the rule's place, or showing other texts, overrides
    // the place it stands for.
    const QString look = LookOf(first);
    std::vector<size_t> overriding;
    for (size_t i = 1; i < timed.size(); ++i)
      if ((plan.rule && plan.places[i] != times[i]) || LookOf(*timed[i].second) != look) overriding.push_back(i);
    icalcomponent* master = EventAt(first, times.front(), uid, stamp_, zone_);
    if (plan.rule) {
      AddRule(master, plan, overriding);
    } else {
      for (size_t i = 1; i < times.size(); ++i) {
        icaldatetimeperiodtype rdate{};
        rdate.time = zone_.Time(times[i]);
        rdate.period = icalperiodtype_null_period();
        icalcomponent_add_property(master, zone_.Zoned(icalproperty_new_rdate(rdate)));
      }
    }
    out_.write(TextOf(master));
    for (const size_t i : overriding) {
      const QDateTime place = plan.rule ? plan.places[i] : times[i];
      out_.write(TextOf(EventAt(*timed[i].second, times[i], uid, stamp_, zone_, place)));
    }
  }

  void End() { out_.write("END:VCALENDAR\r\n"); }

 private:
  // The places overridden are excluded from the rule as well: calcurse
  // shows an override beside the rule's own time otherwise, and readers
  // that know overrides show it all the same. With places excluded the rule
  // ends at its last time (UNTIL): calcurse counts a COUNT without them.
  void AddRule(icalcomponent* master, const SeriesPlan& plan, const std::vector<size_t>& overriding) {
    std::vector<QDateTime> excluded = plan.excluded;
    for (const size_t i : overriding) excluded.push_back(plan.places[i]);
    std::sort(excluded.begin(), excluded.end());
    icalrecurrencetype rule = *plan.rule;
    if (!excluded.empty()) {
      rule.count = 0;
      rule.until = zone_.Until(plan.last);
    }
    icalcomponent_add_property(master, icalproperty_new_rrule(rule));
    for (const QDateTime& gone : excluded)
      icalcomponent_add_property(master, zone_.Zoned(icalproperty_new_exdate(zone_.Time(gone))));
  }

  QIODevice& out_;
  ExportZone zone_;
  QDateTime stamp_;
};

QString UidOf(const StoredEvent& e) {
  if (e.baseID == 0) return QStringLiteral("brindale-event-%1").arg(e.eventID);
  return QStringLiteral("brindale-series-%1").arg(e.baseID);
}

// The rows of each series together, in the order their first rows come.
std::vector<std::vector<StoredEvent>> BySeries(const std::vector<StoredEvent>& events) {
  std::vector<std::vector<StoredEvent>> series;
  QHash<int, size_t> index;
  for (const StoredEvent& e : events) {
    if (e.baseID == 0) {
      series.push_back({e});
      continue;
    }
    const auto found = index.constFind(e.baseID);
    if (found != index.constEnd()) {
      series[*found].push_back(e);
    } else {
      index.insert(e.baseID, series.size());
      series.push_back({e});
    }
  }
  return series;
}

// Streams the events `wanted` picks, a series at a time, into a scratch
// file, then hands that to the one writer of named files.
Result<int> ExportSelected(storage::Database& db, const std::function<bool(const StoredEvent&)>& wanted,
                           const QDateTime& stamp, const OutputFile& target, const IcsTimes& times) {
  if (Status s = CheckOutputFile(target); !s) return s.error();
  QTemporaryFile scratch(TempFolder() + QStringLiteral("brindale-export-XXXXXX.ics"));
  if (!scratch.open()) return MakeError(1, QStringLiteral("No scratch file for the export: %1").arg(scratch.errorString()));
  IcsStream stream(scratch, times, stamp);
  std::vector<StoredEvent> series;
  int written = 0;
  const auto flush = [&] {
    if (series.empty()) return;
    stream.Add(series, UidOf(series.front()));
    written += int(series.size());
    series.clear();
  };
  const Status read = EachStoredEvent(db, [&](StoredEvent e) {
    if (!wanted(e)) return Status::Ok();
    if (!series.empty() && (e.baseID == 0 || e.baseID != series.front().baseID)) flush();
    series.push_back(std::move(e));
    return Status::Ok();
  });
  if (!read) return read.error();
  flush();
  stream.End();
  if (!scratch.flush()) return MakeError(1, QStringLiteral("The export could not be written: %1").arg(scratch.errorString()));
  if (Status s = WriteOutputFile(target, scratch); !s) return s.error();
  return written;
}

}  // namespace

IcsTimes IcsTimes::Desktop() { return {QTimeZone::systemTimeZoneId()}; }

QByteArray WriteIcsDocument(const std::vector<StoredEvent>& events, const QDateTime& stamp, const IcsTimes& times) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  IcsStream stream(out, times, stamp);
  for (const std::vector<StoredEvent>& series : BySeries(events)) stream.Add(series, UidOf(series.front()));
  stream.End();
  return out.data();
}

QByteArray WriteIcsSeries(const std::vector<StoredEvent>& rows, const QString& uid, const QDateTime& stamp) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  IcsStream stream(out, IcsTimes::Floating(), stamp);
  stream.Add(rows, uid);
  stream.End();
  return out.data();
}

Result<int> ExportIcsFile(storage::Database& db, QDate from, QDate to, const QDateTime& stamp,
                          const OutputFile& target, const IcsTimes& times) {
  return ExportSelected(
      db,
      [&](const StoredEvent& e) {
        const QDateTime when = storage::FromDbText(e.time);
        return when.isValid() && (!from.isValid() || (when.date() >= from && when.date() <= to));
      },
      stamp, target, times);
}

Result<int> ExportIcsFile(storage::Database& db, const std::vector<int>& ids, const QDateTime& stamp,
                          const OutputFile& target, const IcsTimes& times) {
  const QSet<int> wanted(ids.begin(), ids.end());
  // Every event named must be there before a byte is written.
  QSet<int> found;
  const Status listed = db.EachRow(QStringLiteral("SELECT EventID FROM tblEvents WHERE type IN ('daily', 'special')"),
                                   {}, [&](const QVariantList& row) {
                                     if (wanted.contains(row[0].toInt())) found.insert(row[0].toInt());
                                     return Status::Ok();
                                   });
  if (!listed) return listed.error();
  for (const int id : ids)
    if (!found.contains(id)) return NoSuchEvent(id);
  return ExportSelected(
      db, [&](const StoredEvent& e) { return wanted.contains(e.eventID); }, stamp, target, times);
}

}  // namespace brindale::exchange
