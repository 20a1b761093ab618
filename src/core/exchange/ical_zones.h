#pragma once
// The zone a time of an iCalendar file stands in, found as the widespread
// calendars find it. A TZID that names a zone the system knows (also behind
// the prefixes older programs wrote before it, "/mozilla.org/20050126_1/" or
// "/freeassociation.sourceforge.net/", or as the name Windows gives it) takes
// the system's rules, which hold every change the zone has had: the
// VTIMEZONE a file carries often covers only recent years, and is used only
// for a name the system does not know. A floating time takes the zone its
// calendar names in X-WR-TIMEZONE. A time in the zone this computer keeps
// stays as it is written, so a time inside a clock change survives.
#include <libical/ical.h>

#include <QHash>
#include <QString>

namespace brindale::exchange {

// The system's zone that a TZID names, null for none.
icaltimezone* SystemZoneNamed(const QString& tzid);

class IcsZones {
 public:
  // `steps`: the work left for the file's rules and zones (ical_support.h),
  // lessened by working out its VTIMEZONEs.
  explicit IcsZones(qint64& steps);

  // `t` as the property `p` of a component in `calendar` (null for none)
  // writes it, with the zone it stands in; without a zone the wall clock
  // stands as written.
  icaltimetype Place(icaltimetype t, icalproperty* p, icalcomponent* calendar);

  // The name of a VTIMEZONE met while placing whose clock changes cannot be
  // worked out (a time in it is left as written); empty while there is none.
  const QString& Unworkable() const { return unworkable_; }

 private:
  icaltimezone* Zone(const QString& name, icalcomponent* calendar);
  QString FloatingZone(icalcomponent* calendar);
  bool WorksOut(icaltimezone* zone);

  qint64& steps_;
  icaltimezone* local_;
  QHash<QString, icaltimezone*> system_;     // by TZID, null for a name the system does not know
  QHash<icalcomponent*, QString> floating_;  // each calendar's X-WR-TIMEZONE
  QHash<icaltimezone*, bool> worksOut_;
  QString unworkable_;
};

}  // namespace brindale::exchange
