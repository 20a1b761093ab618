/*
 * Gathers pointers to the VEVENTs of a parsed libical tree and drops older copies of one event.
 * The pointers stay owned by the tree, so they are usable only while the root lives. EventsOf
 * looks only at a calendar's direct children, or one level further under a root holding several
 * components. EventsInTextOrder walks the whole tree, and LatestCopies keeps one event per key.
 */
#include "core/exchange/ical_events.h"

#include <QByteArray>
#include <QHash>

namespace brindale::exchange {
namespace {

void AddEventsOf(icalcomponent* calendar, std::vector<icalcomponent*>& events) {
  for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
       c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
    events.push_back(c);
}

QByteArray CopyKey(icalcomponent* event) {
  const char* uid = icalcomponent_get_uid(event);
  // An event without a UID gives an empty key, and LatestCopies never merges such events.
  if (!uid || !*uid) return {};
  QByteArray key(uid);
  if (icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
    key.append('\0').append(icaltime_as_ical_string(icalproperty_get_recurrenceid(id)));
  return key;
}

icaltimetype LastModified(icalcomponent* event) {
  icalproperty* p = icalcomponent_get_first_property(event, ICAL_LASTMODIFIED_PROPERTY);
  return p ? icalproperty_get_lastmodified(p) : icaltime_null_time();
}

bool IsOlder(icalcomponent* copy, icalcomponent* than) {
  const int a = icalcomponent_get_sequence(copy);
  const int b = icalcomponent_get_sequence(than);
  // SEQUENCE decides first: a copy of SEQUENCE 2 is older than one of 3, whatever their
  // LAST-MODIFIED.
  if (a != b) return a < b;
  return icaltime_compare(LastModified(copy), LastModified(than)) < 0;
}

}  // namespace

std::vector<icalcomponent*> EventsOf(icalcomponent* root) {
  std::vector<icalcomponent*> events;
  switch (icalcomponent_isa(root)) {
    case ICAL_VEVENT_COMPONENT:
      events.push_back(root);
      break;
    case ICAL_VCALENDAR_COMPONENT:
      AddEventsOf(root, events);
      break;
    case ICAL_XROOT_COMPONENT:
      for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); c;
           c = icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT) AddEventsOf(c, events);
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT) events.push_back(c);
      }
      break;
    default:
      break;
  }
  return events;
}

std::vector<icalcomponent*> EventsInTextOrder(icalcomponent* root) {
  std::vector<icalcomponent*> events;
  std::vector<icalcomponent*> parents;  // a stack: a file may nest as deep as it likes
  icalcomponent* c = root;
  for (;;) {
    if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT) events.push_back(c);
    if (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT)) {
      parents.push_back(c);
      c = child;
      continue;
    }
    for (;;) {
      if (parents.empty()) return events;
      // libical keeps each parent's place among its children in the parent itself, so the walk
      // resumes there after a child's subtree is done.
      c = icalcomponent_get_next_component(parents.back(), ICAL_ANY_COMPONENT);
      if (c) break;
      parents.pop_back();
    }
  }
}

icalcomponent* CalendarOf(icalcomponent* event) {
  icalcomponent* parent = icalcomponent_get_parent(event);
  return parent && icalcomponent_isa(parent) == ICAL_VCALENDAR_COMPONENT ? parent : nullptr;
}

std::vector<icalcomponent*> LatestCopies(const std::vector<icalcomponent*>& events, int& merged) {
  std::vector<icalcomponent*> kept;
  kept.reserve(events.size());
  QHash<QByteArray, size_t> placeOf;
  placeOf.reserve(qsizetype(events.size()));
  for (icalcomponent* event : events) {
    const QByteArray key = CopyKey(event);
    const auto found = key.isEmpty() ? placeOf.constEnd() : placeOf.constFind(key);
    if (found == placeOf.constEnd()) {
      if (!key.isEmpty()) placeOf.insert(key, kept.size());
      kept.push_back(event);
      continue;
    }
    ++merged;
    // A copy that is not older replaces the kept one, so equal copies leave the last in the file.
    // For example, A, B, A with equal SEQUENCE gives [second A, B] and raises merged by one.
    if (!IsOlder(event, kept[*found])) kept[*found] = event;
  }
  return kept;
}

}  // namespace brindale::exchange
