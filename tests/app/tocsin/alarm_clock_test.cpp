/*
 * Runs the alarm clock and its windows over a throw-away install, using a pinned wall clock and a
 * delivery loop that ticks only when a test calls Tick. Alarms and reminders are written to the
 * user's database; Start or Tick then turns the due ones into alarm windows, a missed-alarms list
 * or an undeliverable-reminders list. Sounds are fakes whose calls the test reads, and shell calls
 * and message answers go through the bench. The clock's windows are watched through QPointer,
 * because acknowledging or snoozing deletes them through the event loop.
 */
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/tocsin/alarm_clock.h"
#include "app/tocsin/alarm_window.h"
#include "app/tocsin/missed_alarms_window.h"
#include "app/tocsin/undeliverable_window.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "core/tocsin/delivery_log.h"
#include "support/peer_support.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::test {
namespace {

// Builds a stored date-time for a day and time in March 2026.
QDateTime Wall(int d, int h, int min) { return storage::FloatingDateTime(QDate(2026, 3, d), QTime(h, min)); }

// A sound that tells the test what it was asked, kept by the window.
struct SoundLog {
  std::vector<FakeSound*> made;
  // The log keeps a raw pointer to each sound while ownership goes to the caller, so a pointer is
  // usable only while its window lives.
  app::AlarmClock::SoundMaker Maker() {
    return [this] {
      auto sound = std::make_unique<FakeSound>();
      made.push_back(sound.get());
      return sound;
    };
  }
};

// The alarm clock over a throw-away install with one user, at 10:00:10 on
// 15 March 2026.
class Clock : public ::testing::Test {
 protected:
  Clock() : pinned_(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 10))) {
    db_ = *storage::Database::Open(bench_.install.AddUser("ann"));
  }

  // Every alarm belongs to the one fixture user and gets the same details text. The returned id is
  // dereferenced on the expectation that AddAlarm succeeds.
  int AddAlarm(const QDateTime& when, const QString& subject, const QString& sound = {}) {
    alarms::AlarmRow row;
    row.user = "ann";
    row.subject = subject;
    row.details = "Take the blue folder.";
    row.deliverTime = when;
    row.alarmSound = sound;
    return *alarms::AddAlarm(*db_, row);
  }
  bool Delivered(int id) { return alarms::ReadAlarm(*db_, id)->delivered; }

  std::unique_ptr<app::AlarmClock> Start() {
    auto clock = std::make_unique<app::AlarmClock>(bench_.Context(), loop_, sounds_.Maker());
    clock->Start();
    return clock;
  }

  WindowBench bench_;
  PinnedClock pinned_;
  std::shared_ptr<storage::Database> db_;
  tocsin::DeliveryLog log_;
  // loop_ is built from bench_, log_ and pinned_, so it must stay declared after them.
  tocsin::DeliveryLoop loop_{bench_.install.paths(), log_, bench_.fakes.connectivity, pinned_.clock};
  SoundLog sounds_;
};

TEST_F(Clock, ADueAlarmRingsInItsWindowUntilAcknowledgedThenCloses) {
  // The sound file is created empty; the window names it by its full path as the sound text.
  QFile bell(bench_.install.paths().SoundsFolder() + "bell.wav");
  QDir().mkpath(bench_.install.paths().SoundsFolder());
  ASSERT_TRUE(bell.open(QIODevice::WriteOnly));
  bell.close();
  const int id = AddAlarm(Wall(15, 10, 0), "Stand-up", "bell.wav");
  const auto clock = Start();
  // The offscreen platform has no tray, yet the clock still delivers alarms.
  EXPECT_FALSE(clock->HasTrayIcon()) << "offscreen has no tray, and the clock runs all the same";
  ASSERT_EQ(clock->AlarmWindows().size(), 1u);
  app::AlarmWindow& window = *clock->AlarmWindows().front();
  EXPECT_TRUE(Delivered(id));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Brindale Alarm");
  EXPECT_EQ(window.Frame()->Caption(), "Brindale™ Alarm -- Stand-up");
  EXPECT_EQ(Child<QLabel>(window, "lblCreator")->text(), "ann");
  // The time shows as month/day/two-digit year with a 12-hour clock.
  EXPECT_EQ(Child<QLabel>(window, "lblDTime")->text(), "03/15/26 10:00 AM");
  EXPECT_EQ(Child<QLabel>(window, "lblSubject")->text(), "Stand-up");
  EXPECT_EQ(Child<QPlainTextEdit>(window, "rtbDetails")->toPlainText(), "Take the blue folder.");
  EXPECT_EQ(window.SoundText(), bell.fileName());
  EXPECT_EQ(Child<QComboBox>(window, "cmbSnooze")->currentText(), "No Snooze");
  ASSERT_EQ(sounds_.made.size(), 1u);
  FakeSound& sound = *sounds_.made.front();
  ASSERT_EQ(sound.calls.size(), 1u);
  // Ringing begins with a single loop call.
  EXPECT_EQ(sound.calls[0].what, "loop");

  // Two minute ticks stop the loop and start the nagging, which makes three calls in all.
  // Acknowledging stops the nag and relabels the button Close, and a second click deletes the
  // window.
  window.MinutePassed();
  window.MinutePassed();
  EXPECT_EQ(sound.calls.size(), 3u) << "the loop stops after two minutes and the nagging begins";
  ClickButton(window, "cmdAcknowledge");
  EXPECT_EQ(Caption(window, "cmdAcknowledge"), "Close");
  EXPECT_FALSE(window.Sounder().Nagging());
  EXPECT_TRUE(window.isVisible()) << "left open for reading";
  QPointer<app::AlarmWindow> alive(&window);
  ClickButton(window, "cmdAcknowledge");
  EXPECT_TRUE(SpinEventsUntil([&] { return alive.isNull(); }));

  // A minute later nothing rings again.
  pinned_.clock.AdvanceSeconds(60);
  // A minute later the tick still succeeds, but the delivered alarm opens no window.
  EXPECT_TRUE(loop_.Tick());
  EXPECT_TRUE(clock->AlarmWindows().empty());
}

TEST_F(Clock, SnoozingWritesTheSnoozedAlarmAndClosesTheWindow) {
  // The "Snoozed - " prefix survives unchanged on the new row.
  AddAlarm(Wall(15, 10, 0), "Snoozed - Tea");
  const auto clock = Start();
  ASSERT_EQ(clock->AlarmWindows().size(), 1u);
  QPointer<app::AlarmWindow> window = clock->AlarmWindows().front();
  EXPECT_EQ(window->SoundText(), "No Sound");
  QComboBox* snooze = Child<QComboBox>(*window, "cmbSnooze");
  snooze->setCurrentIndex(snooze->findText("10 Minutes"));
  // setCurrentIndex does not emit textActivated, so the signal is emitted as a user's pick would
  // emit it.
  emit snooze->textActivated("10 Minutes");
  EXPECT_TRUE(SpinEventsUntil([&] { return window.isNull(); }));
  const auto rows = *alarms::AllAlarms(*db_);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].subject, "Snoozed - Tea");
  // The snooze counts from the pinned time, not from the alarm time: 10:00:10 plus 10 minutes
  // gives 10:10:10.
  EXPECT_EQ(rows[1].deliverTime, storage::FloatingDateTime(QDate(2026, 3, 15), QTime(10, 10, 10)));
  EXPECT_FALSE(rows[1].delivered);

  // It rings when its time comes, like any other.
  pinned_.clock.AdvanceSeconds(10 * 60);
  EXPECT_TRUE(loop_.Tick());
  ASSERT_EQ(clock->AlarmWindows().size(), 1u);
  EXPECT_EQ(clock->AlarmWindows().front()->Frame()->Caption(), "Brindale™ Alarm -- Snoozed - Tea");
}

TEST_F(Clock, SnoozingForAUserDeletedMeanwhileSaysWhyAndCloses) {
  alarms::AlarmRow alarm;
  alarm.subject = "Tea";
  // This window is for a user with no data file. Snoozing reports the missing gone.dat once and
  // closes the window.
  QPointer<app::AlarmWindow> window =
      new app::AlarmWindow(bench_.Context(), "gone", alarm, std::make_unique<FakeSound>());
  window->show();
  emit Child<QComboBox>(*window, "cmbSnooze")->textActivated("5 Minutes");
  ASSERT_EQ(bench_.messages.asked().size(), 1);
  EXPECT_TRUE(bench_.messages.asked()[0].text.contains("gone.dat"));
  EXPECT_TRUE(SpinEventsUntil([&] { return window.isNull(); }));
}

TEST_F(Clock, MissedAlarmsAreListedAtTheStartAndOpenedByDoubleClick) {
  const int old = AddAlarm(Wall(13, 9, 0), "Dentist");
  const auto clock = Start();
  // An alarm due two days earlier is listed as missed at start rather than rung, and it stays
  // undelivered until its line is opened.
  app::MissedAlarmsWindow* missed = clock->MissedAlarms();
  ASSERT_NE(missed, nullptr);
  EXPECT_TRUE(missed->isVisible());
  EXPECT_EQ(missed->windowTitle(), "Undelivered Alarms!");
  EXPECT_EQ(missed->Frame()->Caption(), "Brindale™ -- Undelivered Alarms");
  EXPECT_EQ(missed->Lines(), QStringList{"(ann) Dentist -- Scheduled for: 03/13/26 09:00 AM"});
  EXPECT_FALSE(Delivered(old));
  missed->OpenLine(0);
  ASSERT_EQ(clock->AlarmWindows().size(), 1u);
  EXPECT_TRUE(Delivered(old));
  EXPECT_EQ(missed->Lines().size(), 1) << "the line stays until the next start";
  clock->AlarmWindows().front()->close();

  // The next start has nothing to list and shows no window.
  const auto again = std::make_unique<app::AlarmClock>(bench_.Context(), loop_, sounds_.Maker());
  again->Start();
  EXPECT_EQ(again->MissedAlarms(), nullptr);
}

TEST_F(Clock, UndeliverableRemindersGatherInOneWindow) {
  // Offline with an SMTP server set, the reminders cannot be sent. One line shows at start, and a
  // second joins after one tick.
  bench_.fakes.connectivity.online = false;
  db_->Execute("UPDATE tblUserSettings SET SMTPServer = 'mail.example'").ok();
  alarms::ReminderRow row;
  row.user = "ann";
  row.subject = "Party";
  row.recipients = "bob@home.test";
  row.eventTime = Wall(16, 18, 0);
  alarms::AddReminders(*db_, row, {Wall(15, 10, 0), Wall(15, 10, 2)}).ok();
  const auto clock = Start();
  ASSERT_NE(clock->Undeliverable(), nullptr);
  EXPECT_EQ(clock->Undeliverable()->Frame()->Caption(), "Brindale™ -- Undelivered Reminders");
  EXPECT_EQ(clock->Undeliverable()->Lines(), QStringList{"Reminder to: bob@home.test -- Subject: Party"});
  pinned_.clock.AdvanceSeconds(60);
  loop_.Tick();
  EXPECT_EQ(clock->Undeliverable()->Lines().size(), 2);

  // Acknowledged, the next line opens it again, empty.
  QPointer<app::UndeliverableWindow> first = clock->Undeliverable();
  // Once acknowledged the window is deleted, and the next undeliverable reminder opens a new
  // window listing only itself.
  ClickButton(*first, "cmdAcknowledge");
  EXPECT_TRUE(SpinEventsUntil([&] { return first.isNull(); }));
  row.subject = "Lunch";
  alarms::AddReminders(*db_, row, {Wall(15, 10, 3)}).ok();
  pinned_.clock.AdvanceSeconds(60);
  loop_.Tick();
  ASSERT_NE(clock->Undeliverable(), nullptr);
  EXPECT_EQ(clock->Undeliverable()->Lines(), QStringList{"Reminder to: bob@home.test -- Subject: Lunch"});
}

// A window manager draws its own title bar over a window that asks for
// customised decorations; each window names itself as its frame does.
TEST_F(Clock, ItsWindowsAreFramelessAndNamedAsTheirFrames) {
  alarms::AlarmRow alarm;
  alarm.subject = "Tea";
  app::AlarmWindow alarmWindow(bench_.Context(), "ann", alarm, std::make_unique<FakeSound>());
  app::MissedAlarmsWindow missed(bench_.Context(), {});
  app::UndeliverableWindow undeliverable(bench_.Context());
  // A screen reader says the alarm as an alert; the lists are plain windows.
  const struct {
    QWidget* window;
    QString title;
    QAccessible::Role role;
  } rows[] = {{&alarmWindow, "Brindale Alarm", QAccessible::AlertMessage},
              {&missed, "Undelivered Alarms!", QAccessible::Window},
              {&undeliverable, "Undelivered Reminders!", QAccessible::Window}};
  for (const auto& row : rows) {
    row.window->show();
    const Qt::WindowFlags flags = row.window->windowFlags();
    // Each window must be frameless without asking for customised decorations.
    EXPECT_TRUE(flags & Qt::FramelessWindowHint) << row.title.toStdString();
    EXPECT_FALSE(flags & Qt::CustomizeWindowHint) << row.title.toStdString();
    EXPECT_EQ(row.window->windowTitle(), row.title);
    // The accessible role and name must match the row, so a screen reader announces the alarm as
    // an alert.
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(row.window);
    EXPECT_EQ(seen->role(), row.role) << row.title.toStdString();
    EXPECT_EQ(seen->text(QAccessible::Name), row.title);
  }
}

TEST_F(Clock, TheMenuOpensBrindaleAndExitAsksFirst) {
  const auto clock = Start();
  QStringList entries;
  // Separators are listed as "-".
  for (QAction* action : clock->Menu()->actions()) entries << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(entries, (QStringList{"Open &Brindale", "-", "E&xit"}));
  EXPECT_EQ(clock->Menu()->defaultAction()->text(), "Open &Brindale");
  // Open Brindale starts the main program through the shell.
  clock->Menu()->actions()[0]->trigger();
  ASSERT_EQ(bench_.fakes.shell.calls.size(), 1u);
  EXPECT_EQ(bench_.fakes.shell.calls[0].program, bench_.install.paths().MainProgram());

  bool ended = false;
  QObject::connect(clock.get(), &app::AlarmClock::Ended, [&] { ended = true; });
  // The first Exit is answered No and the clock carries on; the second is answered Yes and Ended
  // fires. Both answers come from the confirmation prompt, whose icon is checked on the first.
  bench_.messages.Script({app::MessageAnswer::No, app::MessageAnswer::Yes});
  clock->Menu()->actions()[2]->trigger();
  EXPECT_FALSE(ended);
  clock->Menu()->actions()[2]->trigger();
  EXPECT_TRUE(ended);
  ASSERT_EQ(bench_.messages.asked().size(), 2);
  EXPECT_EQ(bench_.messages.asked()[0].title, "Close Alarm Clock?");
  EXPECT_EQ(bench_.messages.asked()[0].icon, UserMessage::Icon::Critical);
}

}  // namespace
}  // namespace brindale::test
