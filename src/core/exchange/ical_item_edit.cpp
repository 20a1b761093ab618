/*
 * Rewrites a server's stored iCalendar item so that it reads back as the user's current rows,
 * while changing as little of the server's text as it can. ItemEdit checks that the item holds one
 * master VEVENT with its overrides, gets the occurrences the server copy stands for through
 * OccurrencesOf (which reads it with ParseIcsFile), and pairs them with the rows. It then moves
 * and retexts the master as most of the rule's occurrences moved, and writes overrides, EXDATEs,
 * RDATEs and an UNTIL for the rest. Its steps must run in this order: FindEvents, OccurrencesOf,
 * Pair, ChangeMaster, ChangeOccurrences, because the later steps use shift_ and newLook_.
 * EditIcsItem reads the result back and refuses it unless its rows look like the user's.
 */
#include "core/exchange/ical_item_edit.h"

#include <libical/ical.h>

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>

#include "core/calendar/calendar_reads.h"
#include "core/exchange/event_look.h"
#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"
#include "core/exchange/ical_texts.h"
#include "core/exchange/ical_zones.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {
namespace {

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Seconds in a day; a shift of an all-day event must be a whole number of these.
constexpr qint64 kDay = 86400;
// UIDs of the marker events OccurrencesOf adds: "slot-k" carries override k's RECURRENCE-ID as its
// start, "row-k" the override itself. They are read back by prefix, with mid(5) and mid(4)
// matching the prefixes' lengths.
const QString kSlotUid = QStringLiteral("slot-%1");
const QString kRowUid = QStringLiteral("row-%1");

// Error code 1 with no title, for every refusal of an edit.
Error Unsaid(const QString& why) { return MakeError(1, why); }

QByteArray TextOf(icalcomponent* c) {
  // The _r call returns a buffer the caller owns; it is copied, then freed.
  char* text = icalcomponent_as_ical_string_r(c);
  QByteArray out(text);
  icalmemory_free_buffer(text);
  return out;
}

std::vector<icalcomponent*> Events(icalcomponent* calendar) {
  std::vector<icalcomponent*> out;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
    out.push_back(e);
  return out;
}

// Here an override is any event with a RECURRENCE-ID property.
bool IsOverride(icalcomponent* e) { return icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY); }

// Clones each parameter so the new property owns its copies, letting a start made from a
// RECURRENCE-ID keep its TZID and VALUE.
void CopyParameters(icalproperty* from, icalproperty* to) {
  for (icalparameter* p = icalproperty_get_first_parameter(from, ICAL_ANY_PARAMETER); p;
       p = icalproperty_get_next_parameter(from, ICAL_ANY_PARAMETER))
    icalproperty_add_parameter(to, icalparameter_new_clone(p));
}

// One occurrence as the server's copy has it.
struct Occurrence {
  QDateTime time;    // on the local wall clock
  EventLook look;
  QDateTime place;   // the rule's place it stands for
  int override = -1;  // the override that holds it, by its place among them
};

// The occurrences of the kept item, each with the place it stands for. The
// one reader of iCalendar works them out: the master read without its
// overrides gives every place; each override read as an event of its own
// gives its time, and its RECURRENCE-ID read as a start gives its place.
Result<std::vector<Occurrence>> OccurrencesOf(icalcomponent* root, const QString& uid) {
  // Works on a clone, so root_ is untouched.
  Component copy(icalcomponent_new_clone(root));
  // k counts overrides in text order, the same order in which FindEvents fills overrides_, so k
  // indexes that vector.
  int k = 0;
  // Events() is collected before the loop, so the slots added below are not visited.
  for (icalcomponent* e : Events(copy.get())) {
    if (!IsOverride(e)) continue;
    icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
    icalcomponent* slot = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(slot, icalproperty_new_uid(kSlotUid.arg(k).toUtf8().constData()));
    icalproperty* start = icalproperty_new_dtstart(icalproperty_get_recurrenceid(id));
    CopyParameters(id, start);
    icalcomponent_add_property(slot, start);
    icalcomponent_add_component(copy.get(), slot);
    // A cancelled override leaves only its slot, so its occurrence is removed and nothing takes
    // its place.
    if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED) {
      icalcomponent_remove_component(copy.get(), e);
      icalcomponent_free(e);
    } else {
      // Without its RECURRENCE-ID, the override is read as an event of its own, and the master
      // expands in full.
      icalcomponent_remove_property(e, id);
      icalproperty_free(id);
      icalcomponent_set_uid(e, kRowUid.arg(k).toUtf8().constData());
    }
    ++k;
  }
  // Read the way an import of the item reads it, so the occurrences are the rows Brindale holds.
  auto read = ParseIcsFile(QStringLiteral("the server's copy"), TextOf(copy.get()));
  if (!read) return read.error();
  std::vector<Occurrence> masters;
  QHash<int, QDateTime> places;
  QHash<int, Occurrence> overridden;
  for (const ImportRow& r : read->events) {
    // A master's row stands for its own time.
    if (r.uid == uid) {
      masters.push_back({r.when, LookOf(r), r.when, -1});
    } else if (r.uid.startsWith(QStringLiteral("slot-"))) {
      places.insert(r.uid.mid(5).toInt(), r.when);
    } else if (r.uid.startsWith(QStringLiteral("row-"))) {
      const int o = r.uid.mid(4).toInt();
      // A second row from one override cannot be paired with one occurrence, so the item is
      // refused.
      if (overridden.contains(o)) return Unsaid(QStringLiteral("a changed occurrence of it spans several days"));
      overridden.insert(o, {r.when, LookOf(r), {}, o});
    }
  }
  const bool allDay = icalcomponent_get_dtstart(root).is_date;
  // For an all-day event, a slot on the same date names the occurrence, as Replaced does when
  // importing.
  const auto same = [&](const QDateTime& a, const QDateTime& b) { return a == b || (allDay && a.date() == b.date()); };
  std::vector<Occurrence> out;
  for (const Occurrence& m : masters) {
    bool replaced = false;
    // Master occurrences that a slot names are dropped: an override replaces them, or they were
    // cancelled.
    for (auto it = places.cbegin(); it != places.cend() && !replaced; ++it) replaced = same(m.place, it.value());
    if (!replaced) out.push_back(m);
  }
  for (auto it = overridden.begin(); it != overridden.end(); ++it) {
    // If its slot gave no row, the place stays a null QDateTime.
    it->place = places.value(it.key());
    out.push_back(*it);
  }
  std::sort(out.begin(), out.end(), [](const Occurrence& a, const Occurrence& b) { return a.time < b.time; });
  return out;
}

// The edit of one kept item.
class ItemEdit {
 public:
  // root_ is borrowed from EditIcsItem's Component. steps_ is declared before zones_, so it is set
  // when zones_ is built.
  ItemEdit(icalcomponent* root, const QDateTime& stamp) : root_(root), stamp_(stamp), zones_(steps_) {}

  Status Apply(const std::vector<StoredEvent>& rows) {
    if (Status s = FindEvents(); !s) return s;
    auto kept = OccurrencesOf(root_, uid_);
    if (!kept) return kept.error();
    was_ = std::move(*kept);
    for (const StoredEvent& e : rows)
      if (const QDateTime when = storage::FromDbText(e.time); when.isValid()) now_.push_back({when, LookOf(e)});
    // A stable sort keeps the rows' order for equal times, so the pairing is repeatable.
    std::stable_sort(now_.begin(), now_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Pair();
    if (Status s = ChangeMaster(); !s) return s;
    return ChangeOccurrences();
  }

 private:
  Status FindEvents() {
    for (icalcomponent* e : Events(root_)) {
      const QString uid = QString::fromUtf8(icalcomponent_get_uid(e));
      // The first UID sets the item's UID; any other UID is refused.
      if (uid_.isEmpty()) uid_ = uid;
      if (uid != uid_) return Unsaid(QStringLiteral("the server's copy holds more than one event"));
      if (!IsOverride(e)) {
        if (master_) return Unsaid(QStringLiteral("the server's copy holds the event twice"));
        master_ = e;
        continue;
      }
      icalproperty* id = icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY);
      // An override with a RANGE parameter or its own RRULE reaches later occurrences, which this
      // edit does not handle.
      if (icalproperty_get_first_parameter(id, ICAL_RANGE_PARAMETER) ||
          icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY))
        return Unsaid(QStringLiteral("a change of it on the server reaches all later occurrences"));
      overrides_.push_back(e);
    }
    if (!master_) return Unsaid(QStringLiteral("the server's copy holds changed occurrences alone"));
    return Status::Ok();
  }

  // Occurrences at the same time are the same; of the rest, the n-th left
  // here took the place of the n-th left there.
  void Pair() {
    std::vector<bool> taken(now_.size(), false);
    QMultiHash<QDateTime, size_t> unmatched;
    // Inserted from last to first because QMultiHash finds the most recent insert first, so each
    // time matches its earliest row. Given was [9:00, 10:00, 11:00] and now [9:00, 10:30, 11:00,
    // 12:00], 9:00 and 11:00 pair; 10:00 pairs with 10:30; 12:00 is added.
    for (size_t n = now_.size(); n-- > 0;) unmatched.insert(now_[n].first, n);
    std::vector<size_t> unpaired;
    for (size_t w = 0; w < was_.size(); ++w) {
      const auto n = unmatched.constFind(was_[w].time);
      if (n != unmatched.constEnd()) {
        taken[*n] = true;
        pairs_.push_back({w, *n});
        unmatched.erase(n);
      } else {
        unpaired.push_back(w);
      }
    }
    size_t u = 0;
    for (size_t n = 0; n < now_.size(); ++n) {
      if (taken[n]) continue;
      if (u < unpaired.size())
        pairs_.push_back({unpaired[u++], n});
      else
        added_.push_back(n);
    }
    // Old occurrences left over after pairing are removed.
    removed_.assign(unpaired.begin() + qsizetype(u), unpaired.end());
  }

  // The texts and the move most of the rule's own occurrences took here
  // become the master's.
  Status ChangeMaster() {
    std::map<QString, int> looks;
    std::map<qint64, int> moves;
    for (const auto& [w, n] : pairs_) {
      // Only the rule's own occurrences vote; overrides are edited on their own.
      if (was_[w].override >= 0) continue;
      ++looks[LookKey(now_[n].second)];
      // The vote is on each move in seconds, so a series moved an hour votes for 3600.
      ++moves[was_[w].time.secsTo(now_[n].first)];
    }
    // With no votes, the master keeps its look and no shift is made.
    oldLook_ = newLook_ = MasterLook();
    if (looks.empty()) return Status::Ok();
    // max_element returns the first maximum, which in a std::map is the smallest key, so ties go
    // to the smaller shift. For example, {0: 2, 3600: 2} gives 0.
    const auto most = [](const auto& counts) {
      return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
          ->first;
    };
    const QString wantedLook = most(looks);
    shift_ = most(moves);
    // The full look of the first row with the winning texts becomes the master's.
    for (const auto& [w, n] : pairs_)
      if (was_[w].override < 0 && LookKey(now_[n].second) == wantedLook) {
        newLook_ = now_[n].second;
        break;
      }
    SetLook(master_, oldLook_, newLook_);
    if (shift_ != 0) return ShiftEvent();
    return Status::Ok();
  }

  static QString LookKey(const EventLook& look) {
    EventLook texts = look;
    // Time is cleared so that occurrences with the same texts at different times vote together.
    texts.time.clear();
    return texts.Line();
  }

  EventLook MasterLook() const {
    // was_ is sorted by time, so this is the earliest rule occurrence's look; empty if there is
    // none.
    for (const Occurrence& o : was_)
      if (o.override < 0) return o.look;
    return {};
  }

  Status ChangeOccurrences() {
    for (const auto& [w, n] : pairs_) {
      const Occurrence& was = was_[w];
      const auto& [when, look] = now_[n];
      if (was.override >= 0) {
        icalcomponent* o = overrides_[size_t(was.override)];
        SetLook(o, was.look, look);
        // An existing override is edited in place and moved only when its time changed.
        if (when != was.time)
          if (Status s = MoveStart(o, when); !s) return s;
        Touch(o);
      } else if (!look.SameTexts(newLook_) || when != was.time.addSecs(shift_)) {
        if (Status s = AddOverride(was.place.addSecs(shift_), when, look); !s) return s;
      }
    }
    // Found before overrides are removed; only places up to the end need an EXDATE.
    const QDateTime end = EndOfRule();
    for (const size_t w : removed_) {
      const Occurrence& was = was_[w];
      if (was.override >= 0) {
        icalcomponent* o = overrides_[size_t(was.override)];
        icalcomponent_remove_component(root_, o);
        icalcomponent_free(o);
      }
      // Places after the new UNTIL need no EXDATE.
      if (end.isValid() && was.place > end) continue;
      // EXDATEs name places as ShiftEvent has moved them.
      if (Status s = AddDate(ICAL_EXDATE_PROPERTY, was.place.addSecs(shift_)); !s) return s;
    }
    if (end.isValid())
      if (Status s = EndRuleAt(end.addSecs(shift_)); !s) return s;
    for (const size_t n : added_) {
      const auto& [when, look] = now_[n];
      // A new row becomes an RDATE of the master, plus an override naming it if its texts differ.
      if (Status s = AddDate(ICAL_RDATE_PROPERTY, when); !s) return s;
      if (!look.SameTexts(newLook_))
        if (Status s = AddOverride(when, when, look); !s) return s;
    }
    // The master is always marked as changed.
    Touch(master_);
    return Status::Ok();
  }

  // Where every occurrence from some place on was deleted here (the series
  // was cut short, or split into a series of its own), the rule ends at the
  // last place kept rather than listing each place it would reach: an
  // endless rule would go on past the rows Brindale keeps. Null for none.
  QDateTime EndOfRule() const {
    // The rule is ended only if there is an RRULE and at least two removed occurrences; a single
    // removal is left to an EXDATE.
    if (!icalcomponent_get_first_property(master_, ICAL_RRULE_PROPERTY) || removed_.size() < 2) return {};
    QDateTime last;
    // last is the latest place among the occurrences kept.
    for (const auto& [w, n] : pairs_) last = std::max(last, was_[w].place);
    if (!last.isValid()) return {};
    std::vector<bool> removed(was_.size(), false);
    for (const size_t w : removed_) removed[w] = true;
    // Every occurrence placed after last must be among the removed ones.
    for (size_t w = 0; w < was_.size(); ++w)
      if (was_[w].place > last && !removed[w]) return {};
    return last;
  }

  // The rule's end (UNTIL) at the place `last`: in UTC for a start in a
  // zone, as RFC 5545 asks; a date for a day's event.
  Status EndRuleAt(const QDateTime& last) {
    // UNTIL is placed like the master's DTSTART: a date for an all-day event.
    auto until = Placed(last, master_);
    if (!until) return until.error();
    icaltimetype t = *until;
    const icaltimetype start = icalcomponent_get_dtstart(master_);
    icalproperty* startProp = icalcomponent_get_first_property(master_, ICAL_DTSTART_PROPERTY);
    // For a start in UTC or with a TZID, UNTIL is written in UTC from the local wall clock.
    if (!t.is_date && (icaltime_is_utc(start) || icalproperty_get_first_parameter(startProp, ICAL_TZID_PARAMETER)))
      t = ToIcalUtc(QDateTime(last.date(), last.time(), Qt::LocalTime));
    for (icalproperty* p = icalcomponent_get_first_property(master_, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(master_, ICAL_RRULE_PROPERTY)) {
      icalrecurrencetype rule = icalproperty_get_rrule(p);
      // COUNT is cleared because an RRULE may not hold both COUNT and UNTIL; every RRULE gets the
      // same end.
      rule.count = 0;
      rule.until = t;
      icalproperty_set_rrule(p, rule);
    }
    return Status::Ok();
  }

  // Only the parts that changed are written: how the server spelt the rest stays.
  static void SetLook(icalcomponent* event, const EventLook& from, const EventLook& to) {
    if (from.description != to.description) SetSubject(event, to.description);
    if (from.details != to.details) SetDetails(event, to.details);
    if (from.type != to.type) SetType(event, to.type);
    if (from.foreColor != to.foreColor || from.backColor != to.backColor)
      SetColours(event, to.foreColor.isEmpty() ? QVariant() : QVariant(to.foreColor.toLongLong()),
                 to.backColor.isEmpty() ? QVariant() : QVariant(to.backColor.toLongLong()));
    // Icons are written only for the special type.
    if (from.icon != to.icon && to.type == calendar::kSpecialType) SetIcon(event, to.icon);
  }

  // The local wall-clock time `wall` as the start of `event` writes its
  // times: a date, in UTC, in its zone, or floating.
  Result<icaltimetype> Placed(const QDateTime& wall, icalcomponent* event) {
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    // like is the event's start as the zones place it; its form decides the form of the result.
    const icaltimetype like = zones_.Place(icalproperty_get_dtstart(start), start, root_);
    if (like.is_date) {
      // An all-day event takes only midnight, written as a date.
      if (wall.time() != QTime(0, 0)) return Unsaid(QStringLiteral("an all-day occurrence was given a time here"));
      icaltimetype t = ToIcalTime(wall);
      t.is_date = 1;
      t.hour = t.minute = t.second = 0;
      return t;
    }
    const QDateTime local(wall.date(), wall.time(), Qt::LocalTime);
    // A UTC start gives a UTC time, a start without a zone a floating one.
    if (icaltime_is_utc(like)) return ToIcalUtc(local);
    if (!like.zone) return ToIcalTime(wall);
    // In a zone, the local instant becomes that zone's clock fields.
    icaltimetype t = icaltime_from_timet_with_zone(time_t(local.toSecsSinceEpoch()), 0, like.zone);
    t.zone = nullptr;  // the property's TZID stays as it was
    return t;
  }

  static icaltimetype Shifted(icaltimetype t, qint64 seconds) {
    // Adds the seconds as a duration to the fields.
    return icaltime_add(t, icaldurationtype_from_int(int(seconds)));
  }

  Status ShiftEvent() {
    // An all-day event moves only by whole days: a shift of 86400 is kept, 3600 refused.
    if (icalcomponent_get_dtstart(master_).is_date && shift_ % kDay != 0)
      return Unsaid(QStringLiteral("an all-day event was given a time here"));
    icalproperty* start = icalcomponent_get_first_property(master_, ICAL_DTSTART_PROPERTY);
    // DTSTART, DTEND, EXDATEs, RDATEs, UNTIL and the overrides' RECURRENCE-IDs all move together,
    // so every place still names the same occurrence.
    icalproperty_set_dtstart(start, Shifted(icalproperty_get_dtstart(start), shift_));
    if (icalproperty* end = icalcomponent_get_first_property(master_, ICAL_DTEND_PROPERTY))
      icalproperty_set_dtend(end, Shifted(icalproperty_get_dtend(end), shift_));
    for (icalproperty* p = icalcomponent_get_first_property(master_, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(master_, ICAL_EXDATE_PROPERTY))
      icalproperty_set_exdate(p, Shifted(icalproperty_get_exdate(p), shift_));
    for (icalproperty* p = icalcomponent_get_first_property(master_, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(master_, ICAL_RDATE_PROPERTY)) {
      icaldatetimeperiodtype d = icalproperty_get_rdate(p);
      if (!icaltime_is_null_time(d.time)) d.time = Shifted(d.time, shift_);
      if (!icaltime_is_null_time(d.period.start)) {
        d.period.start = Shifted(d.period.start, shift_);
        if (!icaltime_is_null_time(d.period.end)) d.period.end = Shifted(d.period.end, shift_);
      }
      icalproperty_set_rdate(p, d);
    }
    for (icalproperty* p = icalcomponent_get_first_property(master_, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(master_, ICAL_RRULE_PROPERTY)) {
      icalrecurrencetype rule = icalproperty_get_rrule(p);
      // Rules with a COUNT have no UNTIL and stay as they are.
      if (!icaltime_is_null_time(rule.until)) {
        rule.until = Shifted(rule.until, shift_);
        icalproperty_set_rrule(p, rule);
      }
    }
    for (icalcomponent* o : overrides_) {
      icalproperty* id = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
      icalproperty_set_recurrenceid(id, Shifted(icalproperty_get_recurrenceid(id), shift_));
    }
    return Status::Ok();
  }

  // The start moved to `when`, the end with it: the event lasts as it did.
  Status MoveStart(icalcomponent* event, const QDateTime& when) {
    auto start = Placed(when, event);
    if (!start) return start.error();
    icalproperty* p = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype was = icalproperty_get_dtstart(p);
    icaltimetype t = *start;
    // A start that was in UTC stays marked as UTC.
    if (icaltime_is_utc(was)) t.zone = icaltimezone_get_utc_timezone();
    icalproperty_set_dtstart(p, t);
    if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
      // DTEND moves by the change in the written fields: moving a 9:00 start to 11:30 takes a 9:30
      // end to 12:00.
      const icaldurationtype moved = icaltime_subtract(AsFields(t), AsFields(was));
      icalproperty_set_dtend(end, icaltime_add(icalproperty_get_dtend(end), moved));
    }
    return Status::Ok();
  }

  static icaltimetype AsFields(icaltimetype t) {
    // Without the zone, the subtraction compares fields as written, not instants.
    t.zone = nullptr;
    return t;
  }

  // A date of the rule's (EXDATE, RDATE) written as its start is.
  Status AddDate(icalproperty_kind kind, const QDateTime& wall) {
    auto t = Placed(wall, master_);
    if (!t) return t.error();
    icalproperty* p = nullptr;
    if (kind == ICAL_EXDATE_PROPERTY) {
      p = icalproperty_new_exdate(*t);
    } else {
      // An RDATE with a single time and a null period.
      icaldatetimeperiodtype d{};
      d.time = *t;
      d.period = icalperiodtype_null_period();
      p = icalproperty_new_rdate(d);
    }
    // The new date takes the start's TZID and VALUE, so it reads in the same zone or as a date.
    CopyZone(icalcomponent_get_first_property(master_, ICAL_DTSTART_PROPERTY), p);
    icalcomponent_add_property(master_, p);
    return Status::Ok();
  }

  static void CopyZone(icalproperty* from, icalproperty* to) {
    if (icalparameter* tzid = icalproperty_get_first_parameter(from, ICAL_TZID_PARAMETER))
      icalproperty_add_parameter(to, icalparameter_new_clone(tzid));
    if (icalparameter* value = icalproperty_get_first_parameter(from, ICAL_VALUE_PARAMETER))
      icalproperty_add_parameter(to, icalparameter_new_clone(value));
  }

  // An occurrence of the rule's place `place` that differs here: a copy of
  // the master naming that place, with its own texts and start.
  Status AddOverride(const QDateTime& place, const QDateTime& when, const EventLook& look) {
    auto id = Placed(place, master_);
    if (!id) return id.error();
    // The clone drops the rule properties, since an override stands for one occurrence.
    Component o(icalcomponent_new_clone(master_));
    for (const icalproperty_kind k : {ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY})
      RemoveProperties(o.get(), k);
    icalproperty* start = icalcomponent_get_first_property(master_, ICAL_DTSTART_PROPERTY);
    icaltimetype t = *id;
    // The RECURRENCE-ID is marked UTC when the master's DTSTART is in UTC.
    if (icaltime_is_utc(icalproperty_get_dtstart(start))) t.zone = icaltimezone_get_utc_timezone();
    icalproperty* p = icalproperty_new_recurrenceid(t);
    CopyZone(start, p);
    icalcomponent_add_property(o.get(), p);
    // The clone already has the master's new texts, so only the differences from newLook_ are
    // written.
    SetLook(o.get(), newLook_, look);
    if (Status s = MoveStart(o.get(), when); !s) return s;
    // Ownership passes to root_ only on success; on failure the Component frees the clone.
    icalcomponent_add_component(root_, o.release());
    return Status::Ok();
  }

  // Told as changed to other clients: a new DTSTAMP, a SEQUENCE one higher.
  void Touch(icalcomponent* event) const {
    icalcomponent_set_dtstamp(event, ToIcalUtc(stamp_));
    // SEQUENCE and LAST-MODIFIED are changed only where the item already has them; DTSTAMP always
    // is.
    if (icalproperty* seq = icalcomponent_get_first_property(event, ICAL_SEQUENCE_PROPERTY))
      icalproperty_set_sequence(seq, icalproperty_get_sequence(seq) + 1);
    if (icalproperty* modified = icalcomponent_get_first_property(event, ICAL_LASTMODIFIED_PROPERTY))
      icalproperty_set_lastmodified(modified, ToIcalUtc(stamp_));
  }

  icalcomponent* root_;
  QDateTime stamp_;
  qint64 steps_ = kMaxRuleSteps;
  IcsZones zones_;
  QString uid_;
  icalcomponent* master_ = nullptr;
  // Indexed by Occurrence::override.
  std::vector<icalcomponent*> overrides_;  // in the order of the text
  std::vector<Occurrence> was_;
  std::vector<std::pair<QDateTime, EventLook>> now_;
  std::vector<std::pair<size_t, size_t>> pairs_;  // (was, now)
  std::vector<size_t> removed_;                   // of was_
  std::vector<size_t> added_;                     // of now_
  EventLook oldLook_, newLook_;
  // The seconds by which ChangeMaster moved the master and its places.
  qint64 shift_ = 0;
};

QStringList Lines(const std::vector<EventLook>& looks) {
  QStringList lines;
  for (const EventLook& l : looks) lines << l.Line();
  // Sorted so that two lists compare as sets of looks, with order ignored.
  lines.sort();
  return lines;
}

}  // namespace

Result<QByteArray> EditIcsItem(const QByteArray& kept, const std::vector<StoredEvent>& rows, const QDateTime& stamp) {
  PrepareLibical();
  const LibicalQuiet quiet;
  Component root(ParseIcalendar(kept));
  // Anything that is not a VCALENDAR is refused.
  if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
    return Unsaid(QStringLiteral("the server's copy cannot be read"));
  ItemEdit edit(root.get(), stamp);
  if (Status s = edit.Apply(rows); !s) return s.error();
  const QByteArray text = TextOf(root.get());
  // Only what reads back as the user's rows goes up.
  auto back = ParseIcsFile(QStringLiteral("the changed copy"), text);
  std::vector<EventLook> got, wanted;
  if (back)
    for (const ImportRow& r : back->events) got.push_back(LookOf(r));
  for (const StoredEvent& e : rows)
    if (storage::FromDbText(e.time).isValid()) wanted.push_back(LookOf(e));
  // If the text does not read back, or its rows' looks differ from the wanted ones, the edit is
  // refused and no text is returned.
  if (!back || Lines(got) != Lines(wanted))
    return Unsaid(QStringLiteral("the change cannot be said in the server's copy of it"));
  return text;
}

}  // namespace brindale::exchange
