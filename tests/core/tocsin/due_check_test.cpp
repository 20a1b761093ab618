#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "core/tocsin/due_window.h"
#include "support/scoped_time_zone.h"
#include "tocsin_rig.h"

namespace brindale::tocsin {
namespace {

using namespace test_rig;

// Alarms of one morning, checked at chosen moments, in every zone: the
// stored times are wall-clock times and due means within a minute of the
// wall clock.
TEST(DueCheck, AlarmsWithinAMinuteOfTheCheckInEveryZone) {
  struct Case {
    const char* name;
    QTime check;
    QStringList shown;
  };
  const Case cases[] = {
      {"a full minute before is not yet", QTime(10, 4, 0), {}},
      {"the check of 10:04 after 10:04:00 catches 10:05:00", QTime(10, 4, 20), {"ann: five"}},
      {"within the minute on both sides", QTime(10, 5, 10), {"ann: five", "ann: half past five"}},
      {"59 seconds early and 50 seconds late", QTime(10, 6, 20), {"ann: half past five", "ann: seven"}},
      {"a past minute is not due", QTime(10, 8, 30), {}},
  };
  for (const char* zone : test::kZonesWithShifts) {
    test::ScopedTimeZone tz(zone);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(zone) + ": " + c.name);
      Rig rig;
      rig.AddUser("ann");
      rig.AddAlarm("ann", Wall(2026, 3, 15, 10, 3), "three");
      rig.AddAlarm("ann", Wall(2026, 3, 15, 10, 5), "five");
      rig.AddAlarm("ann", Wall(2026, 3, 15, 10, 5, 30), "half past five");
      rig.AddAlarm("ann", Wall(2026, 3, 15, 10, 6, 59), "seven");
      EXPECT_EQ(Shown(rig.check.Check(QDateTime(QDate(2026, 3, 15), c.check))), c.shown);
    }
  }
}

TEST(DueCheck, EveryAlarmOnceForEachUserAndOnlyOnceAMinute) {
  Rig rig;
  rig.AddUser("bob");
  rig.AddUser("ann");
  for (int minute = 0; minute < 10; ++minute) {
    rig.AddAlarm("ann", Wall(2026, 3, 15, 10, minute, 5 * minute), QStringLiteral("a%1").arg(minute));
    rig.AddAlarm("bob", Wall(2026, 3, 15, 10, minute), QStringLiteral("b%1").arg(minute));
  }
  const auto deliveries = RunTicks(rig.check, Local(2026, 3, 15, 9, 58, 17), Local(2026, 3, 15, 10, 12, 17));
  QStringList shown;
  for (const Delivery& d : deliveries) shown << d.alarm;
  EXPECT_EQ(shown.size(), 20);
  shown.removeDuplicates();
  EXPECT_EQ(shown.size(), 20);
  // Two users due in the same minute: two alarms, users in name order.
  EXPECT_EQ(deliveries.front().alarm, "ann: a0");
  EXPECT_EQ(deliveries[1].alarm, "bob: b0");
  EXPECT_FALSE(rig.check.NewMinute(Local(2026, 3, 15, 10, 12, 47)));
}

// Each zone's changes of the clocks in 2026: an alarm in the middle of the
// skipped span rings once, at the first check after the jump; one in the
// middle of the repeated span rings once, on its first pass.
TEST(DueCheck, DaylightSavingChangesRingOnce) {
  for (const char* zone : {"America/New_York", "Europe/London", "Australia/Lord_Howe"}) {
    test::ScopedTimeZone tz(zone);
    const QTimeZone qzone(zone);
    const auto transitions = qzone.transitions(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                                               QDateTime(QDate(2026, 12, 31), QTime(0, 0), Qt::UTC));
    ASSERT_EQ(transitions.size(), 2) << zone;
    for (const QTimeZone::OffsetData& change : transitions) {
      const QDateTime at = change.atUtc;
      const int before = qzone.offsetFromUtc(at.addSecs(-1));
      const int shift = change.offsetFromUtc - before;
      const QDateTime wallBefore = at.addSecs(before).toTimeSpec(Qt::UTC);  // the wall clock the change leaves
      SCOPED_TRACE(std::string(zone) + (shift > 0 ? " forward at " : " back at ") +
                   wallBefore.toString(Qt::ISODate).toStdString());
      Rig rig;
      rig.AddUser("ann");
      const QDateTime middle = shift > 0 ? wallBefore.addSecs(shift / 2) : wallBefore.addSecs(shift / 2);
      rig.AddAlarm("ann", storage::FloatingDateTime(middle.date(), middle.time()), "middle");
      const QDateTime from = at.addSecs(-3 * 3600 + 17).toLocalTime();
      const auto deliveries = RunTicks(rig.check, from, at.addSecs(3 * 3600).toLocalTime());
      ASSERT_EQ(deliveries.size(), 1u);
      if (shift > 0) {
        // The first check after the jump: its minute begins at the change.
        EXPECT_GE(deliveries[0].at, at);
        EXPECT_LT(deliveries[0].at, at.addSecs(60));
      } else {
        EXPECT_LT(deliveries[0].at, at) << "the first pass";
      }
    }
  }
}

TEST(DueCheck, ARowWrittenDuringTheRepeatedHourRingsOnItsSecondPass) {
  test::ScopedTimeZone tz("America/New_York");
  Rig rig;
  rig.AddUser("ann");
  // 1 November 2026: 01:00-01:59 twice; 05:40 UTC is 01:40 on the second pass.
  const QDateTime secondPass(QDate(2026, 11, 1), QTime(5, 40), Qt::UTC);
  RunTicks(rig.check, secondPass.addSecs(-3 * 3600 + 17).toLocalTime(), secondPass.toLocalTime());
  const int late = rig.AddAlarm("ann", Wall(2026, 11, 1, 1, 45), "second pass");
  const auto deliveries =
      RunTicks(rig.check, secondPass.addSecs(17).toLocalTime(), secondPass.addSecs(1800).toLocalTime());
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].at.toUTC().time().minute(), 44);
  EXPECT_TRUE(rig.Delivered("ann", late));
}

// What the alarm clock finds in users/ while it runs: damaged, empty and
// locked databases, and a user deleted between two checks.
TEST(DueCheck, BrokenDatabasesAreSkippedWithANoteAndTheOthersStillRing) {
  Rig rig;
  rig.check.SetBusyWait(100);
  rig.AddUser("ann");
  rig.AddUser("cid");
  rig.AddUser("dee");
  {
    QFile bob(rig.install.paths().UserDatabase("bob"));
    ASSERT_TRUE(bob.open(QIODevice::WriteOnly));
    bob.write(QByteArray(4096, 'x'));
    QFile empty(rig.install.paths().UserDatabase("eve"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  }
  for (const char* user : {"ann", "cid", "dee"}) {
    rig.AddAlarm(user, Wall(2026, 3, 15, 10, 5), "first");
    rig.AddAlarm(user, Wall(2026, 3, 15, 10, 9), "second");
  }
  auto cidLock = rig.Db("cid");
  ASSERT_TRUE(cidLock->Begin().ok());  // another program writing, past the wait

  const CheckOutcome first = rig.check.Check(Local(2026, 3, 15, 10, 5, 10));
  EXPECT_EQ(Shown(first), (QStringList{"ann: first", "dee: first"}));
  EXPECT_EQ(first.skippedDatabases, 3);
  const QString log = rig.log.Lines().join('\n');
  for (const char* file : {"bob.dat", "cid.dat", "eve.dat"}) EXPECT_TRUE(log.contains(file)) << file;

  // The user goes away; the lock is let go.
  cidLock->Rollback();
  cidLock.reset();
  ASSERT_TRUE(storage::RemoveDatabaseFiles(rig.install.paths().UserDatabase("dee")).ok());
  const int linesBefore = rig.log.Lines().size();
  const CheckOutcome second = rig.check.Check(Local(2026, 3, 15, 10, 9, 10));
  // cid's held-back alarm is caught up; bob and eve are not noted again.
  EXPECT_EQ(Shown(second), (QStringList{"ann: second", "cid: first", "cid: second"}));
  EXPECT_EQ(second.skippedDatabases, 2);
  EXPECT_EQ(rig.log.Lines().size(), linesBefore + 1);
  EXPECT_TRUE(rig.log.Lines().last().contains("cid.dat")) << "noted as checked again";
}

// Alarms whose time passed while the alarm clock was not running are
// listed at its start until one is opened, which marks it delivered.
TEST(MissedAlarms, ListedUntilOpened) {
  Rig rig;
  rig.AddUser("ann");
  rig.AddUser("bob");
  const int old = rig.AddAlarm("ann", Wall(2026, 3, 13, 9, 0), "Dentist");
  rig.AddAlarm("bob", Wall(2026, 3, 15, 21, 45), "Later");
  const int delivered = rig.AddAlarm("bob", Wall(2026, 3, 14, 8, 0), "Seen");
  ASSERT_TRUE(alarms::MarkAlarmDelivered(*rig.Db("bob"), delivered).ok());
  rig.AddAlarm("bob", Wall(2026, 3, 15, 9, 59, 30), "Due now, not missed");
  const QDateTime now = Local(2026, 3, 15, 10, 0, 10);

  const auto missed = rig.check.MissedAlarms(now);
  ASSERT_EQ(missed.size(), 1u);
  EXPECT_EQ(missed[0].line, "(ann) Dentist -- Scheduled for: 03/13/26 09:00 AM");
  EXPECT_EQ(missed[0].user, "ann");
  EXPECT_EQ(missed[0].alarmID, old);
  EXPECT_EQ(Shown(rig.check.Check(now)), QStringList{"bob: Due now, not missed"});

  auto taken = rig.check.TakeAlarm("ann", old);
  ASSERT_TRUE(taken.ok());
  EXPECT_EQ(taken->subject, "Dentist");
  EXPECT_TRUE(rig.Delivered("ann", old));
  EXPECT_TRUE(rig.check.MissedAlarms(now).empty());
  EXPECT_FALSE(rig.check.TakeAlarm("gone", 1).ok());
}

}  // namespace
}  // namespace brindale::tocsin
