/*
 * Tests the alarm window's rules: AlarmSounder driven minute by minute with a FakeSound recording
 * play calls and a counter standing in for the desktop alert; the snooze choices and Snooze, which
 * writes a new alarm for the named user through the Rig's install and database; and the update
 * marker, which UpdateInProgress reports and UpdateMarkerWatch signals when it appears, in the
 * test layout and a packaged one.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/tocsin/alarm_sounder.h"
#include "core/util/clock.h"
#include "core/tocsin/snooze.h"
#include "core/tocsin/tocsin_start.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"
#include "tocsin_rig.h"

namespace brindale::tocsin {
namespace {

using namespace test_rig;

// What the alarm's sound does at each minute the window stays open.
QStringList Minutes(AlarmSounder& sounder, test::FakeSound& sound, int& beeps, int from, int to) {
  // Calls MinutePassed once per minute from from to to and records only the minutes where
  // something happened, as "minute:what": the new sound calls joined by "+", then "beep" if the
  // alert counter rose, e.g. "2:stop+once".
  QStringList heard;
  for (int minute = from; minute <= to; ++minute) {
    const size_t calls = sound.calls.size();
    const int beepsBefore = beeps;
    sounder.MinutePassed();
    QStringList what;
    for (size_t i = calls; i < sound.calls.size(); ++i) what << sound.calls[i].what;
    if (beeps > beepsBefore) what << "beep";
    if (!what.isEmpty()) heard << QStringLiteral("%1:%2").arg(minute).arg(what.join('+'));
  }
  return heard;
}

TEST(AlarmSounder, LoopsTwoMinutesThenNagsEveryOtherMinuteThenHourlyThenAgain) {
  QTemporaryDir dir;
  const QString bell = dir.filePath("bell.wav");
  // An empty file is created so the sound names an existing regular file.
  QFile(bell).open(QIODevice::WriteOnly);
  test::FakeSound sound;
  int beeps = 0;
  AlarmSounder sounder(sound, bell, [&] { ++beeps; });
  // Start loops the sound at once.
  sounder.Start();
  ASSERT_EQ(sound.calls.size(), 1u);
  EXPECT_EQ(sound.calls[0].what, "loop");
  EXPECT_EQ(Minutes(sounder, sound, beeps, 1, 7), (QStringList{"2:stop+once", "4:once", "6:once"}));
  // Every even minute from 8 to 58 plays once: 26 minutes.
  EXPECT_EQ(Minutes(sounder, sound, beeps, 8, 59).size(), 26);
  // From the hour on, once an hour.
  EXPECT_EQ(Minutes(sounder, sound, beeps, 60, 180), (QStringList{"60:once", "120:once", "180:once"}));
  // Runs the rest of the first day unchecked.
  Minutes(sounder, sound, beeps, 181, 1439);
  // A day on: the loop again, and the cycle with it.
  EXPECT_EQ(Minutes(sounder, sound, beeps, 1440, 1442), (QStringList{"1440:loop", "1442:stop+once"}));
  // With a playable sound the alert is never used.
  EXPECT_EQ(beeps, 0);

  sounder.Acknowledge();
  EXPECT_FALSE(sounder.Nagging());
  // Acknowledged, the alarm stays silent at every later minute.
  EXPECT_EQ(Minutes(sounder, sound, beeps, 1443, 1500), QStringList{});
}

TEST(AlarmSounder, AnAlarmWithoutASoundNagsWithTheDesktopsAlert) {
  test::FakeSound sound;
  int beeps = 0;
  AlarmSounder sounder(sound, QString(), [&] { ++beeps; });
  sounder.Start();
  EXPECT_TRUE(sound.calls.empty());
  EXPECT_EQ(Minutes(sounder, sound, beeps, 1, 4), (QStringList{"2:beep", "4:beep"}));
  // A pipe or a device named as the sound is never handed to the player,
  // whose loader would wait on it for good: the alert nags instead.
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.wav");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // A named pipe, a device and a directory: three paths that are no regular file.
  for (const QString& notAFile : {pipe, QStringLiteral("/dev/zero"), dir.path()}) {
    SCOPED_TRACE(notAFile.toStdString());
    test::FakeSound unplayed;
    int alerts = 0;
    AlarmSounder odd(unplayed, notAFile, [&] { ++alerts; });
    odd.Start();
    EXPECT_EQ(Minutes(odd, unplayed, alerts, 1, 4), (QStringList{"2:beep", "4:beep"}));
    EXPECT_TRUE(unplayed.calls.empty());
  }
  // Closing an unacknowledged alarm with a loop stops it.
  AlarmSounder looping(sound, QStringLiteral("/no/such.wav"), {});
  looping.Start();
  looping.Silence();
  EXPECT_EQ(sound.calls.back().what, "stop");
}

TEST(Snooze, ANewAlarmMinutesFromNowMarkedOnce) {
  EXPECT_EQ(SnoozeChoices(),
            (QStringList{"No Snooze", "1 Minute", "5 Minutes", "10 Minutes", "30 Minutes", "1 Hour", "24 Hours"}));
  // Choice labels map to minutes; "No Snooze" is 0.
  EXPECT_EQ(SnoozeMinutes("24 Hours"), 1440);
  EXPECT_EQ(SnoozeMinutes("No Snooze"), 0);
  EXPECT_EQ(SnoozedSubject("Dentist"), "Snoozed - Dentist");
  // A subject already marked keeps a single mark.
  EXPECT_EQ(SnoozedSubject("Snoozed - Dentist"), "Snoozed - Dentist");

  Rig rig;
  rig.AddUser("ann");
  const FixedClock clock(Local(2026, 3, 15, 10, 5, 20));
  alarms::AlarmRow shown;
  // The shown alarm's user is replaced by the user snoozing, as the read-back row shows.
  shown.user = "somebody else";
  shown.subject = "Snoozed - Dentist";
  shown.details = "Bring the forms.";
  auto id = Snooze(rig.install.paths(), "ann", shown, "/sounds/bell.wav", 1440, clock);
  ASSERT_TRUE(id.ok());
  auto row = alarms::ReadAlarm(*rig.Db("ann"), *id);
  EXPECT_EQ(row->user, "ann");
  EXPECT_EQ(row->subject, "Snoozed - Dentist");
  EXPECT_EQ(row->details, "Bring the forms.");
  // 1440 minutes from the fixed clock: the same time a day later.
  EXPECT_EQ(row->deliverTime, Wall(2026, 3, 16, 10, 5, 20));
  EXPECT_EQ(row->alarmSound, "/sounds/bell.wav");
  EXPECT_FALSE(row->delivered);
  // The snooze is a new alarm with no base alarm.
  EXPECT_EQ(row->baseID, 0);

  // Without a sound the snoozed alarm has none either, and it rings when due.
  shown.subject = "Call back";
  id = Snooze(rig.install.paths(), "ann", shown, QString(), 5, clock);
  ASSERT_TRUE(id.ok());
  EXPECT_TRUE(alarms::ReadAlarm(*rig.Db("ann"), *id)->alarmSound.isNull());
  // A check at the time it comes due shows it with the marked subject.
  EXPECT_EQ(Shown(rig.check.Check(Local(2026, 3, 15, 10, 10, 0))), QStringList{"ann: Snoozed - Call back"});
  // A user with no database cannot snooze.
  EXPECT_FALSE(Snooze(rig.install.paths(), "gone", shown, QString(), 5, clock).ok());
}

TEST(TocsinStart, TheUpdateMarkerIsSeenWhenItAppears) {
  Rig rig;
  // No marker yet, so nothing refuses the start.
  EXPECT_FALSE(UpdateInProgress(rig.install.root()));
  UpdateMarkerWatch watch(rig.install.root());
  EXPECT_TRUE(watch.Watching());
  bool began = false;
  QObject::connect(&watch, &UpdateMarkerWatch::UpdateBegan, [&] { began = true; });
  QFile marker(rig.install.paths().UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  // The watch signals the marker's creation through the event loop.
  EXPECT_TRUE(test::SpinEventsUntil([&] { return began; }));
  const auto refusal = UpdateInProgress(rig.install.root());
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->title, "Update in Progress");
  EXPECT_EQ(refusal->icon, UserMessage::Icon::Critical);
}

TEST(TocsinStart, APackagedInstallsUpdateMarkerIsInItsDataFolder) {
  const test::TempInstall install(test::TempInstall::Layout::Packaged);
  UpdateMarkerWatch watch(install.root());
  EXPECT_TRUE(watch.Watching());
  bool began = false;
  QObject::connect(&watch, &UpdateMarkerWatch::UpdateBegan, [&] { began = true; });
  // In the packaged layout the marker lies under the writable root, yet a watch given the install
  // root still sees it.
  ASSERT_TRUE(install.paths().UpdateMarker().startsWith(install.paths().WritableRoot()));
  QFile marker(install.paths().UpdateMarker());
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  EXPECT_TRUE(test::SpinEventsUntil([&] { return began; }));
  EXPECT_TRUE(UpdateInProgress(install.root()));
}

}  // namespace
}  // namespace brindale::tocsin
