// Reading iCalendar: every VEVENT becomes rows, a repeating one a series.
#include <libical/ical.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <memory>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
#include "core/calendar/view_years.h"
#include "core/exchange/exchange_rows.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"
#include "core/util/regular_file.h"

namespace brindale::exchange {
namespace {

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Error CannotImport(const QString& path, const QString& why) {
  return MakeError(1, QStringLiteral("The file \"%1\" cannot be imported: %2.").arg(path, why),
                   QStringLiteral("Import Failed"));
}

QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

QString XValue(icalcomponent* event, const char* name) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
    if (qstricmp(icalproperty_get_x_name(p), name) == 0) return UnescapeIcsText(Text(icalproperty_get_x(p)));
  }
  return {};
}

// The text as Brindale wrote it whole, else the plain one.
QString Exact(icalcomponent* event, const char* name, const QString& plain) {
  const QString base64 = XValue(event, name);
  if (base64.isEmpty()) return plain;
  auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? QString::fromUtf8(*decoded) : plain;
}

std::optional<qint32> Colour(icalcomponent* event, const char* name) {
  bool ok = false;
  const qint64 n = XValue(event, name).toLongLong(&ok);
  if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return std::nullopt;
  return qint32(n);
}

// A time of a property, in the zone its TZID names (looked up in the file's
// VTIMEZONEs, then among the system's zones).
icaltimetype Zoned(icalcomponent* calendar, icaltimetype t, icalproperty* p) {
  if (t.is_date || icaltime_is_utc(t) || !p) return t;
  icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
  if (!tzid) return t;
  const char* name = icalparameter_get_tzid(tzid);
  icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
  if (!zone) zone = icaltimezone_get_builtin_timezone(name);
  if (!zone) zone = icaltimezone_get_builtin_timezone_from_tzid(name);
  t.zone = zone;  // an unknown zone leaves the time as it is written
  return t;
}

// One VEVENT before it becomes rows.
struct EventTimes {
  icalcomponent* event = nullptr;
  std::vector<QDateTime> times;  // local wall clock, sorted, each once
  bool repeats = false;          // an RRULE or RDATE, or Brindale's series mark
};

class IcsReader {
 public:
  explicit IcsReader(QString path) : path_(std::move(path)) {}

  Result<ExchangeFile> Read(const QByteArray& bytes) {
    PrepareLibical();
    Component root(icalparser_parse_string(bytes.constData()));
    if (!root) return CannotImport(path_, QStringLiteral("it is not an iCalendar file"));
    icalcomponent* top = root.get();
    calendar_ = icalcomponent_isa(top) == ICAL_VCALENDAR_COMPONENT ? top : nullptr;
    std::vector<icalcomponent*> events;
    if (icalcomponent_isa(top) == ICAL_VEVENT_COMPONENT) events.push_back(top);
    if (calendar_)
      for (icalcomponent* c = icalcomponent_get_first_component(top, ICAL_VEVENT_COMPONENT); c;
           c = icalcomponent_get_next_component(top, ICAL_VEVENT_COMPONENT))
        events.push_back(c);
    if (events.empty()) return CannotImport(path_, QStringLiteral("it holds no events"));
    std::vector<EventTimes> masters;
    std::vector<icalcomponent*> overrides;
    for (icalcomponent* e : events) {
      if (!icaltime_is_null_time(icalcomponent_get_recurrenceid(e))) {
        overrides.push_back(e);
        continue;
      }
      auto times = TimesOf(e);
      if (!times) return times.error();
      masters.push_back(std::move(*times));
    }
    ApplyOverrides(masters, overrides);
    return Rows(masters);
  }

 private:
  Result<EventTimes> TimesOf(icalcomponent* event) {
    EventTimes out{event, {}, false};
    icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProp) return out;  // nothing to place on a day
    const icaltimetype start = Zoned(calendar_, icalproperty_get_dtstart(startProp), startProp);
    const QDateTime first = LocalWallClock(start);
    if (!first.isValid()) return out;
    out.times.push_back(first);
    const QString summary = Text(icalcomponent_get_summary(event));
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      out.repeats = true;
      if (Status s = AddRuleTimes(icalproperty_get_rrule(p), start, summary, out.times); !s) return s.error();
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      out.repeats = true;
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
      if (const QDateTime when = LocalWallClock(Zoned(calendar_, t, p)); when.isValid()) out.times.push_back(when);
    }
    QSet<QDateTime> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
      excluded.insert(LocalWallClock(Zoned(calendar_, icalproperty_get_exdate(p), p)));
    Settle(out.times, excluded);
    if (!XValue(event, kXSeries).isEmpty()) out.repeats = true;
    if (int(out.times.size()) > kMaxIcsOccurrences) return TooLong(summary);
    return out;
  }

  Status AddRuleTimes(const icalrecurrencetype& rule, const icaltimetype& start, const QString& summary,
                      std::vector<QDateTime>& times) {
    const bool endless = rule.count == 0 && icaltime_is_null_time(rule.until);
    QDateTime until;
    if (endless) {
      until = FieldsOf(start).addYears(kEndlessRepeatYears);
      endlessCut_ = true;
    }
    // One more than kept, to tell a series that is too long.
    const std::vector<icaltimetype> ruleTimes = RuleTimes(rule, start, kMaxIcsOccurrences + 1, until);
    if (int(ruleTimes.size()) > kMaxIcsOccurrences) return TooLong(summary);
    for (const icaltimetype& t : ruleTimes)
      if (const QDateTime when = LocalWallClock(t); when.isValid()) times.push_back(when);
    return Status::Ok();
  }

  Error TooLong(const QString& summary) const {
    return CannotImport(path_, QStringLiteral("the event \"%1\" repeats more than %2 times, more than a series "
                                              "of Brindale holds")
                                   .arg(summary)
                                   .arg(kMaxIcsOccurrences));
  }

  static void Settle(std::vector<QDateTime>& times, const QSet<QDateTime>& excluded) {
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::erase_if(times, [&](const QDateTime& t) { return excluded.contains(t); });
  }

  // A changed occurrence replaces the one it names; a cancelled one is dropped.
  void ApplyOverrides(std::vector<EventTimes>& masters, const std::vector<icalcomponent*>& overrides) {
    for (icalcomponent* o : overrides) {
      const QString uid = Text(icalcomponent_get_uid(o));
      icalproperty* idProp = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
      const QDateTime replaced = LocalWallClock(Zoned(calendar_, icalcomponent_get_recurrenceid(o), idProp));
      auto master = std::find_if(masters.begin(), masters.end(),
                                 [&](const EventTimes& m) { return Text(icalcomponent_get_uid(m.event)) == uid; });
      if (master != masters.end()) std::erase(master->times, replaced);
      if (icalcomponent_get_status(o) == ICAL_STATUS_CANCELLED) continue;
      auto own = TimesOf(o);
      if (!own || own->times.empty()) continue;
      own->times.resize(1);
      own->repeats = master != masters.end() && master->repeats;
      overridden_.push_back({std::move(*own), master != masters.end() ? int(master - masters.begin()) : -1});
    }
  }

  ImportRow RowOf(icalcomponent* event, const QDateTime& when, int series) const {
    ImportRow row;
    const QString type = XValue(event, kXType).toLower();
    row.type = type == calendar::kSpecialType ? calendar::kSpecialType : calendar::kDailyType;
    row.description =
        Exact(event, kXExactSummary, Text(icalcomponent_get_summary(event))).left(calendar::kMaxStoredKeywords);
    row.details = Exact(event, kXExactDetails, Text(icalcomponent_get_description(event)));
    // As the event editor stores no details.
    if (row.details.isEmpty()) row.details = QStringLiteral(" ");
    if (XValue(event, kXLineEnds) == QStringLiteral("CRLF"))
      row.details.remove(u'\r').replace(u'\n', QStringLiteral("\r\n"));
    row.when = when;
    row.baseID = series;
    if (row.type == calendar::kSpecialType) {
      if (const auto name = SafeIconName(XValue(event, kXIcon))) row.icon = ExchangeIcon{*name, {}};
    } else {
      row.foreColor = Colour(event, kXForeColor).value_or(1);
      row.backColor = Colour(event, kXBackColor).value_or(1);
    }
    return row;
  }

  Result<ExchangeFile> Rows(const std::vector<EventTimes>& masters) {
    ExchangeFile file{path_, {}, {}};
    // Events that name one Brindale series (written as several VEVENTs
    // when its rows differ) form one series again.
    QHash<QString, int> seriesOfMark;
    int nextSeries = 1;
    std::vector<int> seriesOfMaster(masters.size(), 0);
    for (size_t m = 0; m < masters.size(); ++m) {
      if (!masters[m].repeats) continue;
      const QString mark = XValue(masters[m].event, kXSeries);
      if (mark.isEmpty()) {
        seriesOfMaster[m] = nextSeries++;
      } else {
        if (!seriesOfMark.contains(mark)) seriesOfMark.insert(mark, nextSeries++);
        seriesOfMaster[m] = seriesOfMark.value(mark);
      }
    }
    size_t total = 0;
    const auto add = [&](icalcomponent* event, const std::vector<QDateTime>& times, int series) -> Status {
      total += times.size();
      if (total > size_t(kMaxIcsRows))
        return CannotImport(path_, QStringLiteral("it holds more than %1 events").arg(kMaxIcsRows));
      for (const QDateTime& when : times) {
        if (!calendar::IsInViewYears(when.date())) continue;
        file.events.push_back(RowOf(event, when, series));
        file.events.back().eventID = int(file.events.size()) - 1;
      }
      return Status::Ok();
    };
    for (size_t m = 0; m < masters.size(); ++m)
      if (Status s = add(masters[m].event, masters[m].times, seriesOfMaster[m]); !s) return s.error();
    for (const auto& [o, master] : overridden_)
      if (Status s = add(o.event, o.times, master >= 0 ? seriesOfMaster[size_t(master)] : 0); !s) return s.error();
    if (file.events.empty()) return CannotImport(path_, QStringLiteral("it holds no events with a date"));
    if (endlessCut_)
      file.notes << QStringLiteral("Events that repeat without end were imported for their first %1 years.")
                        .arg(kEndlessRepeatYears);
    return file;
  }

  QString path_;
  icalcomponent* calendar_ = nullptr;
  bool endlessCut_ = false;
  std::vector<std::pair<EventTimes, int>> overridden_;  // with the master's place, -1 for none
};

}  // namespace

Result<ExchangeFile> ParseIcsFile(const QString& path, const QByteArray& bytes) { return IcsReader(path).Read(bytes); }

Result<ExchangeFile> LoadIcsFile(const QString& path) {
  auto bytes = ReadRegularFile(path, kMaxIcsFileBytes);
  if (!bytes) return CannotImport(path, bytes.error().message);
  return ParseIcsFile(path, *bytes);
}

}  // namespace brindale::exchange
