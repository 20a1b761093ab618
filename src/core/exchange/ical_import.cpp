// Reading iCalendar: every VEVENT becomes rows, a repeating one a series.
#include <libical/ical.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <memory>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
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

// One VEVENT before it becomes rows.
struct EventTimes {
  icalcomponent* event = nullptr;
  std::vector<QDateTime> times;  // local wall clock, sorted, each once
  bool repeats = false;          // an RRULE or RDATE, or Brindale's series mark
};

// The event for messages: its subject (its start when long), else its UID.
QString NameOf(icalcomponent* event) {
  constexpr int kShown = 60;
  QString name = Text(icalcomponent_get_summary(event)).simplified();
  if (name.isEmpty()) name = Text(icalcomponent_get_uid(event));
  return name.size() > kShown ? name.left(kShown) + QStringLiteral("...") : name;
}

class IcsReader {
 public:
  explicit IcsReader(QString path) : path_(std::move(path)) {}

  Result<ExchangeFile> Read(const QByteArray& bytes) {
    Component root(ParseIcalendar(bytes));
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
    if (Status s = ApplyOverrides(masters, overrides); !s) return s.error();
    return Rows(masters);
  }

 private:
  // A time of a property, in the zone its TZID names (looked up in the
  // file's VTIMEZONEs, then among the system's zones).
  icaltimetype Zoned(icaltimetype t, icalproperty* p) {
    if (t.is_date || icaltime_is_utc(t) || !p) return t;
    icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    if (!tzid) return t;
    const char* name = icalparameter_get_tzid(tzid);
    icaltimezone* zone = calendar_ ? icalcomponent_get_timezone(calendar_, name) : nullptr;
    if (zone && !ZoneWorksOut(zone)) {
      badZone_ = Text(name);
      t.zone = nullptr;  // libical may have set it: converting would expand it
      return t;
    }
    if (!zone) zone = icaltimezone_get_builtin_timezone(name);
    if (!zone) zone = icaltimezone_get_builtin_timezone_from_tzid(name);
    t.zone = zone;  // an unknown zone leaves the time as it is written
    return t;
  }

  bool ZoneWorksOut(icaltimezone* zone) {
    const auto known = zoneWorksOut_.constFind(zone);
    if (known != zoneWorksOut_.constEnd()) return *known;
    const bool works = ZoneChangesWorkOut(icaltimezone_get_component(zone), steps_);
    zoneWorksOut_.insert(zone, works);
    return works;
  }

  QDateTime WallClock(const icaltimetype& t, icalproperty* p) { return LocalWallClock(Zoned(t, p)); }

  // The event's own times; a changed occurrence (an override) has one, its start.
  Result<EventTimes> TimesOf(icalcomponent* event, bool isOverride = false) {
    EventTimes out{event, {}, false};
    icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProp) return out;  // nothing to place on a day
    const icaltimetype start = Zoned(icalproperty_get_dtstart(startProp), startProp);
    if (Status s = ZonesWorkedOut(event); !s) return s.error();
    const QDateTime first = LocalWallClock(start);
    if (!first.isValid()) return out;
    out.times.push_back(first);
    if (isOverride) return out;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      out.repeats = true;
      if (Status s = AddRuleTimes(event, icalproperty_get_rrule(p), start, out.times); !s) return s.error();
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      out.repeats = true;
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
      if (const QDateTime when = WallClock(t, p); when.isValid()) out.times.push_back(when);
    }
    QSet<QDateTime> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
      excluded.insert(WallClock(icalproperty_get_exdate(p), p));
    if (Status s = ZonesWorkedOut(event); !s) return s.error();
    Settle(out.times, excluded);
    if (!XValue(event, kXSeries).isEmpty()) out.repeats = true;
    if (int(out.times.size()) > kMaxIcsOccurrences) return TooLong(event);
    return out;
  }

  Status ZonesWorkedOut(icalcomponent* event) {
    if (badZone_.isEmpty()) return Status::Ok();
    return CannotImport(path_, QStringLiteral("the time zone \"%1\" of the event \"%2\" changes its clocks too often "
                                              "to be worked out")
                                   .arg(badZone_, NameOf(event)));
  }

  Status AddRuleTimes(icalcomponent* event, icalrecurrencetype rule, const icaltimetype& start,
                      std::vector<QDateTime>& times) {
    const bool endless = rule.count == 0 && icaltime_is_null_time(rule.until);
    QDateTime until;
    if (endless) {
      until = FieldsOf(start).addYears(kEndlessRepeatYears);
      endlessCut_ = true;
    }
    // One more than kept, to tell a series that is too long.
    const RuleTimes expanded = ExpandRule(rule, start, kMaxIcsOccurrences + 1, steps_, until);
    if (expanded.end == RuleEnd::Limit) return TooLong(event);
    if (expanded.end == RuleEnd::OutOfSteps || expanded.end == RuleEnd::Unreadable)
      return CannotImport(path_, QStringLiteral("the event \"%1\" has the repeat rule \"%2\", which Brindale cannot "
                                                "work out")
                                     .arg(NameOf(event), Text(icalrecurrencetype_as_string(&rule))));
    if (expanded.end == RuleEnd::PastLastYear) pastLastYear_ = true;
    for (const icaltimetype& t : expanded.times)
      if (const QDateTime when = LocalWallClock(t); when.isValid()) times.push_back(when);
    return Status::Ok();
  }

  Error TooLong(icalcomponent* event) const {
    return CannotImport(path_, QStringLiteral("the event \"%1\" repeats more than %2 times, more than a series "
                                              "of Brindale holds")
                                   .arg(NameOf(event))
                                   .arg(kMaxIcsOccurrences));
  }

  static void Settle(std::vector<QDateTime>& times, const QSet<QDateTime>& excluded) {
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    if (!excluded.isEmpty()) std::erase_if(times, [&](const QDateTime& t) { return excluded.contains(t); });
  }

  // A changed occurrence replaces the one it names; a cancelled one is dropped.
  Status ApplyOverrides(std::vector<EventTimes>& masters, const std::vector<icalcomponent*>& overrides) {
    QHash<QString, int> masterOfUid;
    for (int m = int(masters.size()) - 1; m >= 0; --m)
      masterOfUid.insert(Text(icalcomponent_get_uid(masters[size_t(m)].event)), m);
    QHash<int, QSet<QDateTime>> replaced;
    for (icalcomponent* o : overrides) {
      const int master = masterOfUid.value(Text(icalcomponent_get_uid(o)), -1);
      icalproperty* idProp = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
      const QDateTime id = WallClock(icalcomponent_get_recurrenceid(o), idProp);
      if (Status s = ZonesWorkedOut(o); !s) return s;
      if (master >= 0) replaced[master].insert(id);
      if (icalcomponent_get_status(o) == ICAL_STATUS_CANCELLED) continue;
      auto own = TimesOf(o, true);
      if (!own) return own.error();
      if (own->times.empty()) continue;
      own->repeats = master >= 0 && masters[size_t(master)].repeats;
      overridden_.push_back({std::move(*own), master});
    }
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
      std::erase_if(masters[size_t(it.key())].times, [&](const QDateTime& t) { return it->contains(t); });
    return Status::Ok();
  }

  // Every row of an event alike but for its time: the texts are made once
  // and shared by all its rows.
  Result<ImportRow> RowOf(icalcomponent* event, int series) const {
    ImportRow row;
    const QString type = XValue(event, kXType).toLower();
    row.type = type == calendar::kSpecialType ? calendar::kSpecialType : calendar::kDailyType;
    row.description = Exact(event, kXExactSummary, Text(icalcomponent_get_summary(event)));
    if (row.description.size() > kMaxImportedKeywords)
      return CannotImport(path_, QStringLiteral("the event \"%1\" has a subject longer than the %2 characters "
                                                "Brindale keeps")
                                     .arg(NameOf(event))
                                     .arg(kMaxImportedKeywords));
    row.details = Exact(event, kXExactDetails, Text(icalcomponent_get_description(event)));
    // As the event editor stores no details.
    if (row.details.isEmpty()) row.details = QStringLiteral(" ");
    if (XValue(event, kXLineEnds) == QStringLiteral("CRLF"))
      row.details.remove(u'\r').replace(u'\n', QStringLiteral("\r\n"));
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
    int outside = 0;
    const auto add = [&](icalcomponent* event, const std::vector<QDateTime>& times, int series) -> Status {
      total += times.size();
      if (total > size_t(kMaxImportedEvents))
        return CannotImport(path_, QStringLiteral("it holds more than %1 events").arg(kMaxImportedEvents));
      if (times.empty()) return Status::Ok();
      auto row = RowOf(event, series);
      if (!row) return row.error();
      for (const QDateTime& when : times) {
        if (!IsStorableTime(when)) {
          ++outside;
          continue;
        }
        file.events.push_back(*row);
        file.events.back().when = when;
        file.events.back().eventID = int(file.events.size()) - 1;
      }
      return Status::Ok();
    };
    for (size_t m = 0; m < masters.size(); ++m)
      if (Status s = add(masters[m].event, masters[m].times, seriesOfMaster[m]); !s) return s.error();
    for (const auto& [o, master] : overridden_)
      if (Status s = add(o.event, o.times, master >= 0 ? seriesOfMaster[size_t(master)] : 0); !s) return s.error();
    if (file.events.empty()) return CannotImport(path_, NoTimesWhy(outside));
    Notes(file.notes, outside);
    return file;
  }

  static QString NoTimesWhy(int outside) {
    if (outside == 0) return QStringLiteral("it holds no events with a date");
    return QStringLiteral("its events fall outside the years %1 that Brindale keeps").arg(StorableYearsText());
  }

  void Notes(QStringList& notes, int outside) const {
    if (endlessCut_)
      notes << QStringLiteral("Events that repeat without end were imported for their first %1 years.")
                   .arg(kEndlessRepeatYears);
    if (pastLastYear_)
      notes << QStringLiteral("Events that repeat past the year %1 were imported up to its end.").arg(kLastRuleYear);
    if (outside > 0)
      notes << QStringLiteral("%1 times outside the years %2 were left out.").arg(outside).arg(StorableYearsText());
  }

  QString path_;
  icalcomponent* calendar_ = nullptr;
  qint64 steps_ = kMaxRuleSteps;  // left for this file's rules and zones
  QHash<icaltimezone*, bool> zoneWorksOut_;
  QString badZone_;  // a zone of the event being read that cannot be worked out
  bool endlessCut_ = false;
  bool pastLastYear_ = false;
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
