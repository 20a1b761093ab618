#include "core/exchange/ical_zones.h"

#include <QTimeZone>
#include <algorithm>

#include "core/exchange/ical_support.h"

namespace brindale::exchange {
namespace {

// A name the system's zone folder could hold: parts of ASCII letters,
// digits, "_", "-" and "+" between single "/". libical opens the file of a
// name it does not list under that folder, so nothing else (a "..", the
// path of a device that never ends) is handed to it.
bool CouldBeZoneName(const QString& name) {
  if (name.isEmpty() || name.startsWith(u'/') || name.endsWith(u'/') || name.contains(QStringLiteral("//")))
    return false;
  return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_' || c == u'-' || c == u'+' || c == u'/';
  });
}

icaltimezone* Builtin(const QString& name) {
  return CouldBeZoneName(name) ? icaltimezone_get_builtin_timezone(name.toUtf8().constData()) : nullptr;
}

}  // namespace

icaltimezone* SystemZoneNamed(const QString& tzid) {
  const QString name = tzid.trimmed();
  if (icaltimezone* zone = Builtin(name)) return zone;
  // The longest known name at its end: "/mozilla.org/20050126_1/Europe/Berlin".
  if (name.startsWith(u'/'))
    for (qsizetype slash = name.indexOf(u'/', 1); slash > 0; slash = name.indexOf(u'/', slash + 1))
      if (icaltimezone* zone = Builtin(name.mid(slash + 1))) return zone;
  const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(name.toUtf8());
  return iana.isEmpty() ? nullptr : Builtin(QString::fromLatin1(iana));
}

IcsZones::IcsZones(qint64& steps)
    : steps_(steps), local_(SystemZoneNamed(QString::fromUtf8(QTimeZone::systemTimeZoneId()))) {}

icaltimetype IcsZones::Place(icaltimetype t, icalproperty* p, icalcomponent* calendar) {
  if (t.is_date || icaltime_is_utc(t)) return t;
  icalparameter* tzid = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
  const QString name = tzid ? QString::fromUtf8(icalparameter_get_tzid(tzid)) : FloatingZone(calendar);
  icaltimezone* zone = name.isEmpty() ? nullptr : Zone(name, calendar);
  // libical may have set the file's zone already: converting would expand it.
  t.zone = zone == local_ ? nullptr : zone;
  return t;
}

icaltimezone* IcsZones::Zone(const QString& name, icalcomponent* calendar) {
  auto known = system_.constFind(name);
  if (known == system_.constEnd()) known = system_.insert(name, SystemZoneNamed(name));
  if (*known) return *known;
  icaltimezone* own = calendar ? icalcomponent_get_timezone(calendar, name.toUtf8().constData()) : nullptr;
  if (own && !WorksOut(own)) {
    unworkable_ = name;
    return nullptr;
  }
  return own;
}

QString IcsZones::FloatingZone(icalcomponent* calendar) {
  if (!calendar) return {};
  auto known = floating_.constFind(calendar);
  if (known == floating_.constEnd()) known = floating_.insert(calendar, XValueOf(calendar, "X-WR-TIMEZONE").trimmed());
  return *known;
}

bool IcsZones::WorksOut(icaltimezone* zone) {
  auto known = worksOut_.constFind(zone);
  if (known == worksOut_.constEnd())
    known = worksOut_.insert(zone, ZoneChangesWorkOut(icaltimezone_get_component(zone), steps_));
  return *known;
}

}  // namespace brindale::exchange
