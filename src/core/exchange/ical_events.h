#pragma once
// The VEVENTs of an iCalendar text, each event once: from its one calendar,
// from each of several calendars one after another (the form older Mozilla
// programs exported), or standing alone; and of the copies of one event a
// file may hold (one UID with the same or no RECURRENCE-ID), the latest.
#include <libical/ical.h>

#include <vector>

namespace brindale::exchange {

// In file order.
std::vector<icalcomponent*> EventsOf(icalcomponent* root);

// Every VEVENT, wherever it stands, in the order of the text.
std::vector<icalcomponent*> EventsInTextOrder(icalcomponent* root);

// The VCALENDAR holding the event, null for one standing alone.
icalcomponent* CalendarOf(icalcomponent* event);

// Each event once, in the place of its first copy: the copy with the highest
// SEQUENCE, then the latest LAST-MODIFIED, then the last in the file.
// `merged` is raised by the number of copies left out.
std::vector<icalcomponent*> LatestCopies(const std::vector<icalcomponent*>& events, int& merged);

}  // namespace brindale::exchange
