#pragma once
// Saving a new alarm as its window holds it: the refusals in the order the
// window meets them, then the row and its repeats.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/alarms/schedule_time.h"
#include "core/util/clock.h"
#include "core/util/save_outcome.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

struct NewAlarm {
  ClockTime time;
  QString repeat = QStringLiteral("One Time");
  QString count = QStringLiteral("0");
  QString subject;
  QString details;
  QString sound;  // as stored: a library name or a full path; empty for none
};

// Refused or the rows written. Once the time is accepted, the subject and
// details as saved (double quotes made two apostrophes) for the boxes; a
// refused count sends the focus to the count box.
SaveOutcome SaveNewAlarm(storage::Database& db, const NewAlarm& alarm, const QString& user,
                         const Clock& clock = ProgramClock());

}  // namespace brindale::alarms
