/*
 * Drives the alarm clock from a 30-second timer. Each tick asks the check whether the minute is
 * new, then emits AlarmDue for each due alarm and hands each due reminder to the mailer. The first
 * check of a date starts that day's database backups.
 */
#include "core/tocsin/delivery_loop.h"

#include "core/tocsin/user_databases.h"
#include "core/util/clock.h"

namespace brindale::tocsin {

DeliveryLoop::DeliveryLoop(const InstallPaths& paths, DeliveryLog& log, const platform::Connectivity& connectivity,
                           const Clock& clock, ReminderMailer::Options mail)
    : paths_(paths), clock_(clock), check_(paths, log), mailer_(check_, connectivity, clock, mail) {
  // The mailer's undeliverable lines reach listeners through this object's own signal.
  connect(&mailer_, &ReminderMailer::Undeliverable, this, &DeliveryLoop::Undeliverable);
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &DeliveryLoop::Tick);
}

std::vector<MissedAlarm> DeliveryLoop::MissedAlarms() { return check_.MissedAlarms(clock_.Now()); }

void DeliveryLoop::Start() {
  // Checks at once instead of waiting for the first 30-second timeout.
  Tick();
  timer_.start();
}

bool DeliveryLoop::Tick() {
  const QDateTime now = clock_.Now();
  // Two ticks fall in most minutes; NewMinute lets only the first through.
  if (!check_.NewMinute(now)) return false;
  const CheckOutcome outcome = check_.Check(now);
  for (const DueAlarm& alarm : outcome.alarms) emit AlarmDue(alarm);
  for (const DueReminder& reminder : outcome.reminders) mailer_.Deliver(reminder);
  StartDailyBackups(now.date());
  return true;
}

void DeliveryLoop::StartDailyBackups(const QDate& today) {
  if (backedUp_ == today) return;
  QStringList databases;
  for (const UserDatabase& user : UserDatabases(paths_)) databases << user.path;
  // The date is recorded only when the backups start, so a refused start is tried again at the
  // next minute's check.
  if (backups_.Start(databases, today)) backedUp_ = today;
}

}  // namespace brindale::tocsin
