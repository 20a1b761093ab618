"""A second CalDAV client (Debian's python3-caldav) for the sync tests.

second_client.py URL USER PASSWORD COMMAND [ARGS...]

  list                         every occurrence as "YYYY-MM-DD HH:MM subject",
                               sorted, one a line, on the local wall clock (TZ),
                               up to the end of 2035 (a series may be endless)
  items                        the number of calendar resources
  add SUBJECT START [ZONE]     a new event; START "YYYY-MM-DD HH:MM" (floating,
                               or in ZONE with its VTIMEZONE), or "YYYY-MM-DD"
                               (all day)
  fill COUNT [EVERY MARK]      COUNT new events "Item NNN" an hour apart from
                               2027-01-01 08:00, every EVERY-th "Item NNN MARK"
  rename SUBJECT NEW           changes the subject of the event called SUBJECT
  delete SUBJECT               deletes the event called SUBJECT
  put-raw FILE                 puts the iCalendar text of FILE on the server as
                               it stands, named after its UID
  props [UID...]               the properties of every event (or of those with
                               the UIDs) as lines, as dav_props.py writes them
  drop                         deletes the calendar
"""
import datetime
import itertools
import sys
import uuid

import caldav
import vobject
from dateutil import tz

import dav_props

# Where `list` stops: the end of the span the sync tests compare.
LIST_END = datetime.datetime(2036, 1, 1)


def calendar(url, user, password):
    client = caldav.DAVClient(url, username=user, password=password)
    calendars = client.principal().calendars()
    if not calendars:
        sys.exit("no calendar")
    return sorted(calendars, key=lambda c: str(c.url))[0]


def wall_clock(value):
    if isinstance(value, datetime.datetime):
        if value.tzinfo is not None:
            value = value.astimezone().replace(tzinfo=None)
        return value
    return datetime.datetime(value.year, value.month, value.day)


def occurrences(data):
    events = vobject.readOne(data).vevent_list
    masters = [e for e in events if not hasattr(e, "recurrence_id")]
    overrides = [e for e in events if hasattr(e, "recurrence_id")]
    replaced = {wall_clock(o.recurrence_id.value) for o in overrides}
    out = []
    for e in masters:
        times = [wall_clock(e.dtstart.value)]
        if e.rruleset:
            times = list(itertools.takewhile(lambda t: t < LIST_END, map(wall_clock, e.getrruleset(addRDate=True))))
        out += [(t, e.summary.value) for t in times if t not in replaced]
    out += [(wall_clock(o.dtstart.value), o.summary.value) for o in overrides]
    return out


def new_event(subject):
    cal_obj = vobject.iCalendar()
    event = cal_obj.add("vevent")
    event.add("uid").value = str(uuid.uuid4())
    event.add("summary").value = subject
    event.add("dtstamp").value = datetime.datetime.now(tz.tzutc())
    return cal_obj, event


def find(cal, subject):
    for event in cal.events():
        if any(e.summary.value == subject for e in vobject.readOne(event.data).vevent_list):
            return event
    sys.exit("no event " + subject)


def main():
    url, user, password, command, *args = sys.argv[1:]
    cal = calendar(url, user, password)
    if command == "list":
        lines = []
        for event in cal.events():
            lines += [f"{t:%Y-%m-%d %H:%M} {s}" for t, s in occurrences(event.data)]
        print("\n".join(sorted(lines)))
    elif command == "items":
        print(len(cal.events()))
    elif command == "fill":
        count, every, mark = int(args[0]), int(args[1]) if len(args) > 1 else 0, args[2] if len(args) > 2 else ""
        first = datetime.datetime(2027, 1, 1, 8, 0)
        for n in range(count):
            subject = f"Item {n:03}" + (f" {mark}" if every and n % every == 0 else "")
            cal_obj, event = new_event(subject)
            event.add("dtstart").value = first + datetime.timedelta(hours=n)
            cal.save_event(cal_obj.serialize())
    elif command == "add":
        subject, start = args[0], args[1]
        cal_obj, event = new_event(subject)
        if len(start) == 10:
            event.add("dtstart").value = datetime.date.fromisoformat(start)
        else:
            when = datetime.datetime.strptime(start, "%Y-%m-%d %H:%M")
            if len(args) > 2:
                when = when.replace(tzinfo=tz.gettz(args[2]))
            event.add("dtstart").value = when
        cal.save_event(cal_obj.serialize())
    elif command == "rename":
        event = find(cal, args[0])
        parsed = vobject.readOne(event.data)
        for e in parsed.vevent_list:
            e.summary.value = args[1]
        event.data = parsed.serialize()
        event.save()
    elif command == "delete":
        find(cal, args[0]).delete()
    elif command == "put-raw":
        with open(args[0], encoding="utf-8", newline="") as f:
            text = f.read()
        url = str(cal.url.join(dav_props.parse(text).uid() + ".ics"))
        put = cal.client.put(url, text.encode(), {"Content-Type": "text/calendar; charset=utf-8", "If-None-Match": "*"})
        if put.status not in (201, 204):
            sys.exit(f"{url}: {put.status} {put.reason}")
    elif command == "props":
        print("\n".join(dav_props.items_lines((event.data for event in cal.events()), args)))
    elif command == "drop":
        cal.delete()
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
