#pragma once
// The alarm clock's round: every 30 seconds, acting once a minute, it checks
// every user database, hands out the due alarms to be shown and mails the
// due reminders. "Now" is the clock handed in, so a test runs rounds at the
// minutes it chooses.
#include <QObject>
#include <QTimer>

#include "core/tocsin/delivery_check.h"
#include "core/tocsin/reminder_mailer.h"
#include "core/upgrade/background_backups.h"

namespace brindale::tocsin {

class DeliveryLoop : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 30000;

  DeliveryLoop(const InstallPaths& paths, DeliveryLog& log, const platform::Connectivity& connectivity,
               const Clock& clock, ReminderMailer::Options mail = {});

  DeliveryCheck& check() { return check_; }
  ReminderMailer& mailer() { return mailer_; }

  // The missed alarms as of now.
  std::vector<MissedAlarm> MissedAlarms();

  // Checks now and then on every tick of the timer.
  void Start();
  void Stop() { timer_.stop(); }
  // One tick: a check when the minute is new. True when it checked. The
  // first check of a day also starts the day's copies of the databases, for
  // users who stay logged in past midnight.
  bool Tick();

 signals:
  void AlarmDue(const brindale::tocsin::DueAlarm& alarm);
  void Undeliverable(const QString& line);

 private:
  void StartDailyBackups(const QDate& today);

  const InstallPaths paths_;
  const Clock& clock_;
  DeliveryCheck check_;
  ReminderMailer mailer_;
  QTimer timer_;
  QDate backedUp_;
  BackgroundBackups backups_;
};

}  // namespace brindale::tocsin
