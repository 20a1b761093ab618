/*
 * Builds the snooze list from a fixed table of label and minutes pairs, maps a chosen label back
 * to its minutes, and adds a snoozed copy of a shown alarm to the user's database. Snooze takes
 * the due time from the clock, marks the subject once through SnoozedSubject and stores the row
 * with AddAlarm on the user's database, which it opens for that one call.
 */
#include "core/upgrade/schema_steps.h"
#include "core/tocsin/snooze.h"

#include <array>
#include <utility>

#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/util/clock.h"

namespace brindale::tocsin {
namespace {

// Built once on first use; its order is the order the list offers, and lookups search it front to
// back.
const std::array<std::pair<const char*, int>, 7>& Choices() {
  static const std::array<std::pair<const char*, int>, 7> choices{{{"No Snooze", 0},
                                                                   {"1 Minute", 1},
                                                                   {"5 Minutes", 5},
                                                                   {"10 Minutes", 10},
                                                                   {"30 Minutes", 30},
                                                                   {"1 Hour", 60},
                                                                   {"24 Hours", 1440}}};
  return choices;
}

}  // namespace

QStringList SnoozeChoices() {
  QStringList texts;
  for (const auto& [text, minutes] : Choices()) texts << QString::fromLatin1(text);
  return texts;
}

// The match is exact and case-sensitive, so "5 minutes" gives 0, as "No Snooze" does.
int SnoozeMinutes(const QString& choice) {
  for (const auto& [text, minutes] : Choices())
    if (choice == QLatin1String(text)) return minutes;
  return 0;
}

QString SnoozedSubject(const QString& subject) {
  // Only the prefix "Snoozed" is tested, so snoozing "Call" twice gives "Snoozed - Call" both
  // times.
  if (subject.startsWith(QStringLiteral("Snoozed"))) return subject;
  return QStringLiteral("Snoozed - ") + subject;
}

Result<int> Snooze(const InstallPaths& paths, const QString& user, const alarms::AlarmRow& shown,
                   const QString& soundPath, int minutes, const Clock& clock) {
  // Minutes are widened before multiplying: 1440 gives 86400 seconds. The result is turned to
  // local time because the row keeps a date and time without a zone.
  const QDateTime due = clock.Now().addSecs(qint64(minutes) * 60).toLocalTime();
  alarms::AlarmRow row;
  row.user = user;
  row.subject = SnoozedSubject(shown.subject);
  row.details = shown.details;
  row.deliverTime = storage::FloatingDateTime(due.date(), due.time());
  row.alarmSound = soundPath.isEmpty() ? QString() : soundPath;
  auto db = OpenUserDatabase(paths.UserDatabase(user));
  // When the database cannot be opened, its error is the result and no row is added.
  if (!db) return db.error();
  return alarms::AddAlarm(**db, row);
}

}  // namespace brindale::tocsin
