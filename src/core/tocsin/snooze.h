#pragma once
// Snoozing a shown alarm: a new alarm in the same user's database, a chosen
// number of minutes from now, with the subject marked "Snoozed - " once,
// the same details and the same sound. The alarm clock shows it when it
// falls due like any other.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/alarms/alarm_rows.h"
#include "core/paths/install_paths.h"
#include "core/util/result.h"

namespace brindale {
class Clock;
}

namespace brindale::tocsin {

// "No Snooze", "1 Minute", ... "24 Hours", as the list offers them.
QStringList SnoozeChoices();
// Minutes of a choice; 0 for "No Snooze" and anything the list lacks.
int SnoozeMinutes(const QString& choice);
// "Snoozed - " in front, unless the subject already begins with "Snoozed".
QString SnoozedSubject(const QString& subject);

// Adds the snoozed alarm to `user`'s database and gives its alarmid.
// `soundPath` is the resolved file the window played (empty: no sound);
// the time is counted on the clock, so a snooze across a change of the
// clocks rings after the minutes chosen.
Result<int> Snooze(const InstallPaths& paths, const QString& user, const alarms::AlarmRow& shown,
                   const QString& soundPath, int minutes, const Clock& clock);

}  // namespace brindale::tocsin
