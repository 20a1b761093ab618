// The alarm clock's three windows: an alarm as it rings, the alarms missed
// while it was closed, and reminders that could not be mailed.
#include "app/tocsin/alarm_window.h"
#include "app/tocsin/missed_alarms_window.h"
#include "app/tocsin/undeliverable_window.h"
#include "core/storage/db_datetime.h"
#include "core/tocsin/alarm_texts.h"
#include "platform/sound.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {
using namespace brindale::app;

// Every call does nothing, so the alarm window can be built and drawn without playing its sound
// file.
class Silence final : public platform::Sound {
  void PlayOnce(const QString&) override {}
  void PlayLoop(const QString&) override {}
  void PlayAndWait(const QString&) override {}
  void Stop() override {}
};

// Makes a floating date-time in March 2026; On(15, 16, 45) is 15 March at 16:45.
QDateTime On(int day, int hour, int minute) {
  return storage::FloatingDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// The alarm gets a subject, several lines of details, a delivery time and a sound name; the window
// takes ownership of the Silence passed in as a unique_ptr.
BRINDALE_SHOT("tocsin_alarm", [](ShotFixture& f) {
  alarms::AlarmRow alarm;
  alarm.alarmID = 1;
  alarm.subject = QStringLiteral("Pick up the twins from swimming");
  alarm.details = QStringLiteral(
      "The pool closes early on Sundays.\nBring the spare towels and the green bag from the hall.\nCall Mum "
      "on the way back about Tuesday's dinner.");
  alarm.deliverTime = On(15, 16, 45);
  alarm.alarmSound = QStringLiteral("chimes.wav");
  return std::make_unique<AlarmWindow>(f.CheckContext(), f.user(), alarm, std::make_unique<Silence>());
});

// Three missed alarms: two belong to the fixture user and one to another user, and each has its
// number and the line MissedAlarmLine builds from its user, subject and time.
std::unique_ptr<QWidget> MissedAlarms(ShotFixture& f) {
  const QString robin = QStringLiteral("Robin");
  std::vector<tocsin::MissedAlarm> missed;
  missed.push_back({f.user(), 1, tocsin::MissedAlarmLine(f.user(), QStringLiteral("Dentist"), On(13, 9, 0))});
  missed.push_back(
      {f.user(), 2, tocsin::MissedAlarmLine(f.user(), QStringLiteral("Snoozed - Water the plants"), On(14, 18, 30))});
  missed.push_back(
      {robin, 7, tocsin::MissedAlarmLine(robin, QStringLiteral("Renew the car insurance before noon"), On(15, 7, 15))});
  return std::make_unique<MissedAlarmsWindow>(f.CheckContext(), missed);
}
BRINDALE_SHOT("tocsin_missed_alarms", MissedAlarms);

// The lines are added after the window is built; one of them has a timestamp prefix and the other
// does not.
BRINDALE_SHOT("tocsin_undeliverable", [](ShotFixture& f) {
  auto window = std::make_unique<UndeliverableWindow>(f.CheckContext());
  window->AddLine(QStringLiteral("Reminder to: robin@home.example,sam@work.example -- Subject: Book club tonight"));
  window->AddLine(
      QStringLiteral("3/15/2026 10:02:14 AM -- Reminder to: grandma@family.example -- Subject: Sunday lunch at ours"));
  return window;
});

}  // namespace
}  // namespace brindale::shots
