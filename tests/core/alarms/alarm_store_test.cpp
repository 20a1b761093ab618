/*
 * Tests saving new alarms, covering both refusals and stored rows, along with the refusal of past
 * picked days. It also tests the delivery queries, which select undelivered alarms and unsent
 * reminders between time bounds. Each test opens its own calendar test database, and the alarm
 * tests judge times against a fixed clock reading of Sunday 15 March 2026 at 10:00.
 */
#include <gtest/gtest.h>

#include "core/alarms/alarm_rows.h"
#include "core/alarms/new_alarm.h"
#include "core/alarms/reminder_rows.h"
#include "support/calendar_test_db.h"

namespace brindale::alarms {
namespace {

using test::At;

// Sunday 15 March 2026, 10:00 on the wall clock.
FixedClock Sunday() { return FixedClock(QDateTime(QDate(2026, 3, 15), QTime(10, 0))); }

// Fills in the alarm time as its form strings (day, hour, minute, AM/PM) along with a fixed
// subject and sound, and leaves repeat and count at their defaults.
NewAlarm AlarmAt(QDate day, const QString& hour, const QString& minute, const QString& amPm) {
  NewAlarm alarm;
  alarm.time = {day, hour, minute, amPm};
  alarm.subject = QStringLiteral("Dentist");
  alarm.sound = QStringLiteral("chimes.wav");
  return alarm;
}

TEST(NewAlarm, RefusalsLeaveTheTableEmpty) {
  const FixedClock clock = Sunday();
  struct Case {
    const char* name;
    NewAlarm alarm;
    QString text;
    QString title;
    bool focusCount;
  };
  NewAlarm badCount = AlarmAt(QDate(2026, 3, 16), "9", "00", "AM");
  badCount.repeat = QStringLiteral("Daily");
  badCount.count = QStringLiteral("two");
  // Its last alarm would fall in a year of five digits, which reads back
  // as no time and sorts before every other.
  NewAlarm pastYear9999 = AlarmAt(QDate(2026, 3, 16), "9", "00", "AM");
  pastYear9999.repeat = QStringLiteral("Yearly");
  // A count of n adds n yearly repeats after the first alarm, so the last one falls in 2026 + 7974
  // = 10000.
  pastYear9999.count = QStringLiteral("7974");
  const QString backInTime = QStringLiteral("Unfortunately Brindale cannot send alarms back in time...");
  // Against 10:00 on the 15th, 9:45 AM and 12:00 AM on that same day are both already past. Only
  // the two count refusals put the focus on the Count field.
  const Case cases[] = {
      {"earlier today", AlarmAt(QDate(2026, 3, 15), "9", "45", "AM"), backInTime, "Invalid Alarm Time", false},
      {"midnight that began today", AlarmAt(QDate(2026, 3, 15), "12", "00", "AM"), backInTime, "Invalid Alarm Time",
       false},
      {"yesterday", AlarmAt(QDate(2026, 3, 14), "11", "00", "PM"), backInTime, "Invalid Alarm Time", false},
      {"count that is no number", badCount, "Please enter a valid number in the repeat box to continue...",
       "Invalid Entry...", true},
      {"a series past the calendar's last year", pastYear9999,
       "Please enter a valid number in the repeat box to continue...", "Invalid Entry...", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::CalendarDb cal;
    const SaveOutcome saved = SaveNewAlarm(cal.db(), c.alarm, "ann", clock);
    ASSERT_TRUE(saved.refusal.has_value());
    EXPECT_EQ(saved.refusal->text, c.text);
    EXPECT_EQ(saved.refusal->title, c.title);
    EXPECT_EQ(saved.refusal->icon, UserMessage::Icon::Warning);
    EXPECT_EQ(saved.focus == FormField::Count, c.focusCount);
    // A refused save writes no rows at all.
    EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblAlarms")->toInt(), 0);
  }
}

TEST(NewAlarm, StoredRowsOfSingleAlarmsAndSeries) {
  const FixedClock clock = Sunday();
  test::CalendarDb cal;
  // Later today and the same time tomorrow are both ahead of now.
  NewAlarm today = AlarmAt(QDate(2026, 3, 15), "12", "30", "PM");
  today.subject = QStringLiteral("say \"cheese\"");
  today.details = QStringLiteral("the \"big\" one");
  today.count = QStringLiteral("5");  // ignored for "One Time"
  const SaveOutcome one = SaveNewAlarm(cal.db(), today, "ann", clock);
  ASSERT_FALSE(one.refusal.has_value());
  ASSERT_EQ(one.ids.size(), 1u);
  // Double quotes become two single quotes, both in the outcome's text and in the stored row.
  EXPECT_EQ(one.Text(FormField::Subject), "say ''cheese''");
  const AlarmRow single = *ReadAlarm(cal.db(), one.ids[0]);
  // A single alarm has a base ID of 0, which means it belongs to no series.
  EXPECT_EQ(single.baseID, 0);
  EXPECT_EQ(single.user, "ann");
  EXPECT_EQ(single.subject, "say ''cheese''");
  EXPECT_EQ(single.details, "the ''big'' one");
  EXPECT_EQ(single.deliverTime, At(2026, 3, 15, 12, 30));
  EXPECT_EQ(single.alarmSound, "chimes.wav");
  EXPECT_FALSE(single.delivered);

  NewAlarm daily = AlarmAt(QDate(2026, 3, 16), "9", "00", "AM");
  daily.repeat = QStringLiteral("Daily");
  daily.count = QStringLiteral("2");
  daily.subject.clear();  // no subject is needed
  daily.sound.clear();
  const SaveOutcome series = SaveNewAlarm(cal.db(), daily, "ann", clock);
  ASSERT_FALSE(series.refusal.has_value());
  // A count of 2 yields three rows, the first alarm plus two repeats, on the 16th, 17th and 18th
  // at 9:00.
  ASSERT_EQ(series.ids.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const AlarmRow row = *ReadAlarm(cal.db(), series.ids[size_t(i)]);
    // Every row, the first included, points at the first row's ID.
    EXPECT_EQ(row.baseID, series.ids[0]);
    EXPECT_EQ(row.deliverTime, At(2026, 3, 16 + i, 9, 0));
    EXPECT_EQ(row.subject, "");
    EXPECT_TRUE(row.alarmSound.isNull());  // no sound is stored as none
  }
  // Deleting one alarm of a series leaves the others.
  ASSERT_TRUE(DeleteAlarm(cal.db(), series.ids[1]).ok());
  EXPECT_EQ(cal.db().Scalar("SELECT count(*) FROM tblAlarms WHERE BaseID = ?", {series.ids[0]})->toInt(), 2);
}

TEST(PickedDay, OnlyDaysThatAreOverAreRefused) {
  const FixedClock clock = Sunday();
  // Today and later days pass, and only days already over are refused.
  EXPECT_FALSE(RefusePickedDay(QDate(2026, 3, 15), "alarms", clock).has_value());
  EXPECT_FALSE(RefusePickedDay(QDate(2026, 3, 16), "alarms", clock).has_value());
  const auto refused = RefusePickedDay(QDate(2026, 3, 14), "reminders", clock);
  ASSERT_TRUE(refused.has_value());
  // The kind of item named in the call is inserted into the refusal text.
  EXPECT_EQ(refused->text, "Unfortunately Brindale cannot send reminders back in time...");
  EXPECT_EQ(refused->title, "Please choose a future date...");
}

// What Tocsin reads and writes: due and missed rows by their flags.
TEST(DeliveryRows, UndeliveredAndUnsentRowsBetweenBounds) {
  test::CalendarDb cal;
  AlarmRow row;
  row.user = QStringLiteral("ann");
  row.subject = QStringLiteral("a");
  std::vector<int> ids;
  // Creates alarms at 10:00, 10:01 and 10:03, and the first one is then marked delivered.
  for (int minute : {0, 1, 3}) {
    row.deliverTime = At(2026, 3, 15, 10, minute);
    ids.push_back(*AddAlarm(cal.db(), row));
  }
  ASSERT_TRUE(MarkAlarmDelivered(cal.db(), ids[0]).ok());
  // Between 9:59 and 10:02, the delivered 10:00 alarm is skipped and 10:03 lies beyond the bound,
  // which leaves only 10:01.
  const auto due = *UndeliveredAlarms(cal.db(), At(2026, 3, 15, 9, 59), At(2026, 3, 15, 10, 2));
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].alarmID, ids[1]);
  // An empty lower bound sets no limit at the start, and the 10:03 alarm falls on the upper bound,
  // so it is left out.
  EXPECT_EQ(UndeliveredAlarms(cal.db(), {}, At(2026, 3, 15, 10, 3))->size(), 1u);  // strictly before
  EXPECT_EQ(UndeliveredAlarms(cal.db(), {}, At(2026, 3, 16))->size(), 2u);

  ReminderRow mail;
  mail.recipients = QStringLiteral("a@b.c");
  mail.eventTime = At(2026, 3, 20, 12);
  // One reminder row is made for each send time. The IDs come back in the order the times were
  // given, and later rows take the first row's ID as their base.
  const auto mailed = *AddReminders(cal.db(), mail, {At(2026, 3, 15, 10, 1), At(2026, 3, 19, 12)});
  ASSERT_TRUE(MarkReminderSent(cal.db(), mailed[0]).ok());
  // Once the first reminder is marked sent, only the second one remains, and it carries the event
  // time copied from the template row.
  const auto unsent = *UnsentReminders(cal.db(), {}, At(2026, 3, 21));
  ASSERT_EQ(unsent.size(), 1u);
  EXPECT_EQ(unsent[0].reminderID, mailed[1]);
  EXPECT_EQ(unsent[0].baseID, mailed[0]);
  EXPECT_EQ(unsent[0].eventTime, At(2026, 3, 20, 12));
  EXPECT_TRUE(ReadReminder(cal.db(), mailed[0])->sent);
}

}  // namespace
}  // namespace brindale::alarms
