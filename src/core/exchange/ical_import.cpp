// Reading iCalendar: every VEVENT becomes rows, a repeating one a series.
#include <libical/ical.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

#include "core/calendar/calendar_reads.h"
#include "core/calendar/event_records.h"
#include "core/exchange/exchange_rows.h"
#include "core/exchange/ical_aside.h"
#include "core/exchange/ical_columns.h"
#include "core/exchange/ical_all_day.h"
#include "core/exchange/ical_events.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"
#include "core/exchange/ical_zones.h"
#include "core/util/regular_file.h"

namespace brindale::exchange {
namespace {

// Lets Component free a parsed libical tree, with every component under it, once, when its owner
// goes out of scope or is reset.
struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Every refusal of the reader uses error code 1 and the title "Import Failed", with a message that
// names the file's path and the reason.
Error CannotImport(const QString& path, const QString& why) {
  return MakeError(1, QStringLiteral("The file \"%1\" cannot be imported: %2.").arg(path, why),
                   QStringLiteral("Import Failed"));
}

// A missing libical text comes back as an empty QString, so callers can test with isEmpty().
QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The text as Brindale wrote it whole, else the plain one.
QString Exact(const QString& base64, const QString& plain) {
  // An empty value means Brindale wrote no exact copy, so the standard property's text is used.
  if (base64.isEmpty()) return plain;
  // Strict decoding makes a damaged value fail, and then the plain text is kept rather than
  // garbled bytes.
  auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? QString::fromUtf8(*decoded) : plain;
}

// Read as 64 bits so that values beyond qint32 are refused rather than wrapped. For example,
// "4294967295" parses but exceeds the maximum and gives nullopt, which RowOf turns into colour 1.
std::optional<qint32> Colour(const QString& value) {
  bool ok = false;
  const qint64 n = value.toLongLong(&ok);
  if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return std::nullopt;
  return qint32(n);
}

// As many characters as the column holds, the last an ellipsis to show the
// cut; never half of a character written with two.
QString Shortened(const QString& subject) {
  // Called only after Subject has found the text longer than kMaxImportedKeywords, so index kept -
  // 1 is in range. It keeps one UTF-16 unit fewer than the limit, so the ellipsis brings the
  // result to the limit exactly.
  qsizetype kept = kMaxImportedKeywords - 1;
  // A high surrogate at the cut would lose its low half, so it goes too. With a limit of 10, kept
  // is 9; if unit 8 is a high surrogate, 8 units plus the ellipsis remain.
  if (subject[kept - 1].isHighSurrogate()) --kept;
  return subject.left(kept) + QChar(0x2026);
}

// One VEVENT before it becomes rows.
struct EventTimes {
  // Borrowed from the tree owned by Read's root, so it is valid only while that tree lives.
  icalcomponent* event = nullptr;
  BrindaleColumns columns;
  std::vector<QDateTime> times;  // local wall clock, sorted, each once
  bool repeats = false;          // an RRULE or RDATE, or Brindale's series mark
  bool allDay = false;           // its start is a date
  // Above 1 only for an all-day event read from a file; Spread uses it.
  qint64 days = 1;               // the days it covers, when they become rows of their own
};

// An occurrence a changed one replaces: by its time, or by its day where
// the event is all-day or the occurrence is named by a date (some programs
// name an all-day occurrence by a time at midnight, in a zone or in UTC).
struct Replaced {
  QSet<QDateTime> times;
  QSet<QDate> days;
  // The day check lets a RECURRENCE-ID given as midnight in UTC still remove a date occurrence of
  // the same day.
  bool Holds(const QDateTime& t) const { return times.contains(t) || days.contains(t.date()); }
};

// The event for messages: its subject (its start when long), else its UID.
QString NameOf(icalcomponent* event) {
  // Whitespace in the subject is collapsed, and longer names are cut to 60 characters with "..."
  // added.
  constexpr int kShown = 60;
  QString name = Text(icalcomponent_get_summary(event)).simplified();
  if (name.isEmpty()) name = Text(icalcomponent_get_uid(event));
  return name.size() > kShown ? name.left(kShown) + QStringLiteral("...") : name;
}

// "\"A\", \"B\" and 3 more", for a note.
QString NamesOf(const QStringList& names) {
  // Only the first five names are quoted; seven names, for example, give five quoted and " and 2
  // more".
  constexpr int kNamed = 5;
  QStringList quoted;
  for (const QString& name : names.mid(0, kNamed)) quoted << u'"' + name + u'"';
  QString text = quoted.join(QStringLiteral(", "));
  if (names.size() > kNamed) text += QStringLiteral(" and %1 more").arg(names.size() - kNamed);
  return text;
}

// Each Read builds up state (merged_, shortened_, overridden_, the step budget), so a reader is
// used once. Read calls TimesOf for masters, then ApplyOverrides, Spread and Rows, in that order.
class IcsReader {
 public:
  IcsReader(QString path, IcsSource source)
      : path_(std::move(path)), fromFile_(source == IcsSource::File), zones_(steps_) {}

  Result<ExchangeFile> Read(const QByteArray& bytes) {
    const LibicalQuiet quiet;
    Component root(ParseIcalendar(bytes, &aside_));
    if (!root) return CannotImport(path_, QStringLiteral("it is not an iCalendar file"));
    const std::vector<icalcomponent*> all = EventsInTextOrder(root.get());
    // Columns taken aside can be matched to components by index only when both counts agree; each
    // component is then mapped to its place in text order.
    if (int(all.size()) == aside_.Events()) {
      placeAside_.reserve(qsizetype(all.size()));
      for (size_t i = 0; i < all.size(); ++i) placeAside_.insert(all[i], int(i));
    } else {
      // libical made other events of the text than its BEGIN lines tell:
      // read again, Brindale's lines left to it.
      root.reset(ParseIcalendar(bytes));
    }
    // Copies of one event are reduced to one, and merged_ counts those dropped for the notes.
    const std::vector<icalcomponent*> events = LatestCopies(EventsOf(root.get()), merged_);
    if (events.empty()) return CannotImport(path_, QStringLiteral("it holds no events"));
    std::vector<EventTimes> masters;
    std::vector<icalcomponent*> overrides;
    for (icalcomponent* e : events) {
      // Events with a RECURRENCE-ID are held back until every master is known, because
      // ApplyOverrides finds their master by UID.
      if (!icaltime_is_null_time(icalcomponent_get_recurrenceid(e))) {
        overrides.push_back(e);
        continue;
      }
      auto times = TimesOf(e);
      if (!times) return times.error();
      masters.push_back(std::move(*times));
    }
    // Overrides are applied before Spread, so the occurrences they replace are removed while each
    // is still one row, before being multiplied into days.
    if (Status s = ApplyOverrides(masters, overrides); !s) return s.error();
    for (EventTimes& m : masters)
      if (Status s = Spread(m); !s) return s.error();
    for (auto& [o, master] : overridden_)
      if (Status s = Spread(o); !s) return s.error();
    return Rows(masters);
  }

 private:
  BrindaleColumns ColumnsOf(icalcomponent* event) const {
    const auto place = placeAside_.constFind(event);
    // Brindale's X- columns come from the lines taken aside when the event's place is known, else
    // from the parsed properties.
    return place != placeAside_.constEnd() ? exchange::ColumnsOf(aside_.Of(*place)) : exchange::ColumnsOf(event);
  }

  QDateTime WallClock(const icaltimetype& t, icalproperty* p, icalcomponent* event) {
    return LocalWallClock(zones_.Place(t, p, CalendarOf(event)));
  }

  // The event's own times; a changed occurrence (an override) has one, its start.
  Result<EventTimes> TimesOf(icalcomponent* event, bool isOverride = false) {
    EventTimes out{event, ColumnsOf(event), {}, false};
    icalproperty* startProp = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    // An event with no DTSTART yields no times, and Rows then adds no row for it.
    if (!startProp) return out;  // nothing to place on a day
    const icaltimetype start = zones_.Place(icalproperty_get_dtstart(startProp), startProp, CalendarOf(event));
    // Checked right after the start is placed, so an unworkable zone refuses the event before any
    // rule is expanded.
    if (Status s = ZonesWorkedOut(event); !s) return s.error();
    const QDateTime first = LocalWallClock(start);
    if (!first.isValid()) return out;
    out.times.push_back(first);
    out.allDay = start.is_date;
    // Server items stay on their first day; only files spread an all-day event over its days.
    if (fromFile_ && out.allDay) out.days = DaysOf(event);
    // An override has no rule of its own, only its start.
    if (isOverride) return out;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
      out.repeats = true;
      // Rule times are appended after the start; Settle later removes the duplicate of the start.
      if (Status s = AddRuleTimes(event, icalproperty_get_rrule(p), start, out.times); !s) return s.error();
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      out.repeats = true;
      const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
      // An RDATE may be a period, in which case its start is taken.
      const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
      if (const QDateTime when = WallClock(t, p, event); when.isValid()) out.times.push_back(when);
    }
    QSet<QDateTime> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
      excluded.insert(WallClock(icalproperty_get_exdate(p), p, event));
    // Checked again because RDATE and EXDATE values may name other zones than the start.
    if (Status s = ZonesWorkedOut(event); !s) return s.error();
    Settle(out.times, excluded);
    // Brindale's series mark puts even a one-row event in a series.
    if (!out.columns.series.isEmpty()) out.repeats = true;
    // Counted after duplicates and exclusions are gone, so only the rows actually kept count
    // toward the limit.
    if (int(out.times.size()) > kMaxIcsOccurrences) return TooLong(event);
    return out;
  }

  Status ZonesWorkedOut(icalcomponent* event) {
    if (zones_.Unworkable().isEmpty()) return Status::Ok();
    return CannotImport(path_, QStringLiteral("the time zone \"%1\" of the event \"%2\" changes its clocks too often "
                                              "to be worked out")
                                   .arg(zones_.Unworkable(), NameOf(event)));
  }

  Status AddRuleTimes(icalcomponent* event, icalrecurrencetype rule, const icaltimetype& start,
                      std::vector<QDateTime>& times) {
    // Endless means neither COUNT nor UNTIL; its rows stop five years after the start, and the
    // notes say so.
    const bool endless = rule.count == 0 && icaltime_is_null_time(rule.until);
    QDateTime until;
    if (endless) {
      until = FieldsOf(start).addYears(kEndlessRepeatYears);
      endlessCut_ = true;
    }
    // One more than kept, to tell a series that is too long.
    const RuleTimes expanded = ExpandRule(rule, start, kMaxIcsOccurrences + 1, steps_, until);
    // Because one more than kMaxIcsOccurrences was asked for, reaching the limit proves the series
    // is too long.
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

  // Sorts, removes duplicates, then removes excluded times exactly. For example, {10:00, 9:00,
  // 10:00} with 9:00 excluded becomes {10:00}.
  static void Settle(std::vector<QDateTime>& times, const QSet<QDateTime>& excluded) {
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    if (!excluded.isEmpty()) std::erase_if(times, [&](const QDateTime& t) { return excluded.contains(t); });
  }

  // A changed occurrence replaces the one it names; a cancelled one is dropped.
  Status ApplyOverrides(std::vector<EventTimes>& masters, const std::vector<icalcomponent*>& overrides) {
    QHash<QString, int> masterOfUid;
    // Walked backwards because insert replaces the value: with two masters of one UID, the earlier
    // one wins.
    for (int m = int(masters.size()) - 1; m >= 0; --m)
      masterOfUid.insert(Text(icalcomponent_get_uid(masters[size_t(m)].event)), m);
    QHash<int, Replaced> replaced;
    for (icalcomponent* o : overrides) {
      // -1 means no master has this UID; the override then becomes rows of its own.
      const int master = masterOfUid.value(Text(icalcomponent_get_uid(o)), -1);
      const icaltimetype id = icalcomponent_get_recurrenceid(o);
      // Matched by day for an all-day master or a date RECURRENCE-ID, else by time.
      if (master >= 0 && (masters[size_t(master)].allDay || id.is_date)) {
        replaced[master].days.insert(FieldsOf(id).date());
      } else {
        // Placed even without a master, so an unworkable zone is still refused.
        const QDateTime when = WallClock(id, icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY), o);
        if (Status s = ZonesWorkedOut(o); !s) return s;
        if (master >= 0) replaced[master].times.insert(when);
      }
      // A cancelled occurrence only removes the one it names.
      if (icalcomponent_get_status(o) == ICAL_STATUS_CANCELLED) continue;
      auto own = TimesOf(o, true);
      if (!own) return own.error();
      // An override with no usable start adds nothing, but the occurrence it names is still
      // removed.
      if (own->times.empty()) continue;
      // It takes its master's repeats so that Rows puts it in the master's series.
      own->repeats = master >= 0 && masters[size_t(master)].repeats;
      overridden_.push_back({std::move(*own), master});
    }
    // Removal waits until all overrides are read, so several overrides of one master are removed
    // together.
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
      std::erase_if(masters[size_t(it.key())].times, [&](const QDateTime& t) { return it->Holds(t); });
    return Status::Ok();
  }

  Status Spread(EventTimes& e) {
    // SpreadOverDays turns the event's times into rows for the days it covers. A failure means
    // more than kMaxIcsOccurrences rows, which is refused. The result is a series.
    if (e.days <= 1 || e.times.empty()) return Status::Ok();
    auto spread = SpreadOverDays(e.times, e.days, kMaxIcsOccurrences);
    if (!spread)
      return CannotImport(path_, QStringLiteral("the event \"%1\" covers more than %2 days, more than a series of "
                                                "Brindale holds")
                                     .arg(NameOf(e.event))
                                     .arg(kMaxIcsOccurrences));
    e.times = std::move(*spread);
    e.repeats = true;
    return Status::Ok();
  }

  // The subject as the column holds it: a longer one is refused, or, from
  // a file, shortened with the whole of it put before the details.
  Result<QString> Subject(icalcomponent* event, const BrindaleColumns& columns, QString& details) {
    const QString subject = Exact(columns.exactSummary, Text(icalcomponent_get_summary(event)));
    // Size is counted in UTF-16 units, as Shortened cuts.
    if (subject.size() <= kMaxImportedKeywords) return subject;
    if (!fromFile_)
      return CannotImport(path_, QStringLiteral("the event \"%1\" has a subject longer than the %2 characters "
                                                "Brindale keeps")
                                     .arg(NameOf(event))
                                     .arg(kMaxImportedKeywords));
    shortened_ << NameOf(event);
    // The whole subject goes before any existing details, with a blank line between.
    details = details.isEmpty() ? subject : subject + QStringLiteral("\n\n") + details;
    return Shortened(subject);
  }

  // Every row of an event alike but for its time: the texts are made once
  // and shared by all its rows.
  Result<ImportRow> RowOf(const EventTimes& e, int series) {
    const BrindaleColumns& columns = e.columns;
    ImportRow row;
    const QString type = columns.type.toLower();
    // The type is compared in lower case; anything but the special type becomes a daily event.
    row.type = type == calendar::kSpecialType ? calendar::kSpecialType : calendar::kDailyType;
    row.details = Exact(columns.exactDetails, Text(icalcomponent_get_description(e.event)));
    auto subject = Subject(e.event, columns, row.details);
    if (!subject) return subject.error();
    row.description = std::move(*subject);
    // As the event editor stores no details.
    if (row.details.isEmpty()) row.details = QStringLiteral(" ");
    // CRs are removed first, so mixed line ends become uniform: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    if (columns.lineEnds == QStringLiteral("CRLF")) row.details.remove(u'\r').replace(u'\n', QStringLiteral("\r\n"));
    row.baseID = series;
    row.uid = Text(icalcomponent_get_uid(e.event));
    if (row.type == calendar::kSpecialType) {
      // An icon is set only on a special event, and only when SafeIconName accepts the name.
      if (const auto name = SafeIconName(columns.icon)) row.icon = ExchangeIcon{*name, {}};
    } else {
      // A missing or out-of-range colour becomes 1.
      row.foreColor = Colour(columns.foreColor).value_or(1);
      row.backColor = Colour(columns.backColor).value_or(1);
    }
    return row;
  }

  Result<ExchangeFile> Rows(const std::vector<EventTimes>& masters) {
    ExchangeFile file{path_, {}, {}};
    // Events that name one Brindale series (written as several VEVENTs
    // when its rows differ) form one series again.
    QHash<QString, int> seriesOfMark;
    int nextSeries = 1;
    // 0 means no series; only repeating masters get a number.
    std::vector<int> seriesOfMaster(masters.size(), 0);
    for (size_t m = 0; m < masters.size(); ++m) {
      if (!masters[m].repeats) continue;
      const QString& mark = masters[m].columns.series;
      if (mark.isEmpty()) {
        seriesOfMaster[m] = nextSeries++;
      } else {
        // Masters with the same mark share a number. Masters A (mark X), B (no mark, repeating)
        // and C (mark X) get 1, 2 and 1.
        if (!seriesOfMark.contains(mark)) seriesOfMark.insert(mark, nextSeries++);
        seriesOfMaster[m] = seriesOfMark.value(mark);
      }
    }
    size_t total = 0;
    int outside = 0;
    const auto add = [&](const EventTimes& e, int series) -> Status {
      const std::vector<QDateTime>& times = e.times;
      // Every time counts toward the limit, including times later left out as outside the storable
      // years.
      total += times.size();
      if (total > size_t(kMaxImportedEvents))
        return CannotImport(path_, QStringLiteral("it holds more than %1 events").arg(kMaxImportedEvents));
      if (times.empty()) return Status::Ok();
      // The row is built once and copied for each of its times.
      auto row = RowOf(e, series);
      if (!row) return row.error();
      for (const QDateTime& when : times) {
        if (!IsStorableTime(when)) {
          ++outside;
          continue;
        }
        file.events.push_back(*row);
        file.events.back().when = when;
        // eventID is the row's index in file.events.
        file.events.back().eventID = int(file.events.size()) - 1;
      }
      return Status::Ok();
    };
    for (size_t m = 0; m < masters.size(); ++m)
      if (Status s = add(masters[m], seriesOfMaster[m]); !s) return s.error();
    for (const auto& [o, master] : overridden_) {
      // An override keeps its master's series, or 0 when it has no master or the master does not
      // repeat.
      int series = master >= 0 ? seriesOfMaster[size_t(master)] : 0;
      // A changed occurrence of several days on its own is a series of its days.
      if (series == 0 && o.times.size() > 1) series = nextSeries++;
      if (Status s = add(o, series); !s) return s.error();
    }
    // With no rows, the reason says whether there were no times at all or only times outside the
    // years kept.
    if (file.events.empty()) return CannotImport(path_, NoTimesWhy(outside));
    Notes(file.notes, outside);
    return file;
  }

  static QString NoTimesWhy(int outside) {
    // outside is 0 only when no event yielded any time.
    if (outside == 0) return QStringLiteral("it holds no events with a date");
    return QStringLiteral("its events fall outside the years %1 that Brindale keeps").arg(StorableYearsText());
  }

  void Notes(QStringList& notes, int outside) const {
    // The singular note is for exactly one merged copy, the plural one for more.
    if (merged_ == 1)
      notes << QStringLiteral(
          "1 copy of an event that the file holds twice was merged with the other; the latest "
          "copy was imported.");
    if (merged_ > 1)
      notes << QStringLiteral(
                   "%1 copies of events that the file holds more than once were merged; the latest copy "
                   "of each was imported.")
                   .arg(merged_);
    if (!shortened_.isEmpty())
      notes << QStringLiteral(
                   "Subjects longer than the %1 characters Brindale keeps were shortened, each whole at "
                   "the start of its event's details: %2.")
                   .arg(kMaxImportedKeywords)
                   .arg(NamesOf(shortened_));
    if (endlessCut_)
      notes << QStringLiteral("Events that repeat without end were imported for their first %1 years.")
                   .arg(kEndlessRepeatYears);
    if (pastLastYear_)
      notes << QStringLiteral("Events that repeat past the year %1 were imported up to its end.").arg(kLastRuleYear);
    if (outside > 0)
      notes << QStringLiteral("%1 times outside the years %2 were left out.").arg(outside).arg(StorableYearsText());
  }

  QString path_;
  // Decides whether a long subject is refused or shortened, and whether all-day events spread over
  // their days.
  bool fromFile_;
  IcsAside aside_;
  QHash<icalcomponent*, int> placeAside_;  // each event's place among those whose lines were taken aside
  qint64 steps_ = kMaxRuleSteps;           // left for this file's rules and zones
  IcsZones zones_;
  int merged_ = 0;
  QStringList shortened_;  // names of the events whose subjects were shortened
  bool endlessCut_ = false;
  bool pastLastYear_ = false;
  std::vector<std::pair<EventTimes, int>> overridden_;  // with the master's place, -1 for none
};

}  // namespace

Result<ExchangeFile> ParseIcsFile(const QString& path, const QByteArray& bytes, IcsSource source) {
  // A fresh reader for each call, since its state builds up as it reads.
  return IcsReader(path, source).Read(bytes);
}

Result<ExchangeFile> LoadIcsFile(const QString& path) {
  // Files larger than kMaxIcsFileBytes (64 MiB) or unreadable are refused, with the reader's
  // message wrapped in the import error.
  auto bytes = ReadRegularFile(path, kMaxIcsFileBytes);
  if (!bytes) return CannotImport(path, bytes.error().message);
  return ParseIcsFile(path, *bytes, IcsSource::File);
}

}  // namespace brindale::exchange
