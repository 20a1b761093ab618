#pragma once
// Saving a new alarm as its window holds it: the refusals in the order the
// window meets them, then the row and its repeats.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/alarms/schedule_time.h"
#include "core/util/clock.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

// "One Time", "Hourly", "Daily", "Weekly", "Monthly", "Yearly".
QStringList RepeatChoices();

struct NewAlarm {
  ClockTime time;
  QString repeat = QStringLiteral("One Time");
  QString count = QStringLiteral("0");
  QString subject;
  QString details;
  QString sound;  // as stored: a library name or a full path; empty for none
};

struct AlarmSaved {
  std::optional<UserMessage> refusal;  // set: nothing was written
  bool focusCount = false;             // the refusal is the count box's
  // The subject and details as saved (double quotes made two apostrophes);
  // the window puts them back in its boxes once the time is accepted.
  std::optional<QString> subject;
  std::optional<QString> details;
  std::vector<int> alarmIDs;
};

AlarmSaved SaveNewAlarm(storage::Database& db, const NewAlarm& alarm, const QString& user,
                        const Clock& clock = ProgramClock());

}  // namespace brindale::alarms
