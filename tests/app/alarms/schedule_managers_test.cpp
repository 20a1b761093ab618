// The alarm and reminder managers: the list and its captions, searches that
// take every character literally, the preview with the query in red,
// deleting one row, and Create.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/alarms/alarm_manager_window.h"
#include "app/alarms/new_alarm_window.h"
#include "app/alarms/new_reminder_window.h"
#include "app/alarms/reminder_manager_window.h"
#include "core/alarms/alarm_rows.h"
#include "core/alarms/reminder_rows.h"
#include "core/settings/program_settings.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::At;
using test::Child;
using test::ClickButton;

// Builds the alarm and reminder managers over one calendar database, with rows added straight
// through the row helpers and the same pinned clock and fakes.
class ManagersTest : public ::testing::Test {
 protected:
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  // Populate with an empty argument fills the list with every alarm, which gives the "Showing All"
  // title.
  std::unique_ptr<AlarmManagerWindow> AlarmManager() {
    auto w = std::make_unique<AlarmManagerWindow>(Context(), cal_.db(), "ann", settings_);
    w->show();
    w->Populate({});
    return w;
  }
  std::unique_ptr<ReminderManagerWindow> ReminderManager() {
    // The user settings table is opened again just before each reminder manager is built, so it
    // reflects the current database.
    userSettings_ = *cal_.db().OpenTable("tblUserSettings");
    auto w = std::make_unique<ReminderManagerWindow>(Context(), cal_.db(), "ann", settings_, userSettings_);
    w->show();
    w->Populate({});
    return w;
  }
  // Returns the new alarm's id, which a test can then use as a BaseID.
  int Alarm(const QDateTime& when, const QString& subject, const QString& details) {
    alarms::AlarmRow row;
    row.user = "ann";
    row.subject = subject;
    row.details = details;
    row.deliverTime = when;
    return *alarms::AddAlarm(cal_.db(), row);
  }
  // The event is set a day after the send time, and AddReminders writes one row for the single
  // send time given.
  void Reminder(const QDateTime& when, const QString& eventName, const QString& subject, const QString& details) {
    alarms::ReminderRow row;
    row.user = "ann";
    row.eventName = eventName;
    row.subject = subject;
    row.details = details;
    row.eventTime = when.addDays(1);
    row.recipients = "ann@home.example";
    ASSERT_TRUE(alarms::AddReminders(cal_.db(), row, {when}).ok());
  }
  // The list's lines, cells joined by "|".
  static QStringList Lines(const QWidget& w, const char* list) {
    QStringList lines;
    auto* tree = Child<QTreeWidget>(w, list);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QStringList cells;
      for (int c = 0; c < tree->columnCount(); ++c) cells << tree->topLevelItem(i)->text(c);
      lines << cells.join('|');
    }
    return lines;
  }
  // The query is typed first and then Search is clicked; typing alone does not search.
  void Search(QWidget& w, const QString& query) {
    test::Type(w, "txtSearch", query);
    ClickButton(w, "cmdSearch");
  }

  test::PinnedClock pinned_{At(2026, 3, 15, 10)};
  test::CalendarDb cal_;
  skins::SkinSettings skin_ = skins::DefaultSkin(cal_.paths().Root());
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  ProgramSettings settings_;
  storage::RecordSet userSettings_;
};

TEST_F(ManagersTest, WithNothingScheduledOnlyThePreviewTextAndCreateShow) {
  auto alarms = AlarmManager();
  EXPECT_EQ(alarms->windowTitle(), "Showing All Alarms -- Brindale v 2.5");
  // With no rows, searching and deleting have nothing to work on, so those controls are hidden.
  for (const char* hidden : {"txtSearch", "cmdSearch", "cmdAll", "cmdDelete"})
    EXPECT_FALSE(Child<QWidget>(*alarms, hidden)->isVisible()) << hidden;
  EXPECT_TRUE(Child<QWidget>(*alarms, "cmdCreate")->isVisible());
  EXPECT_EQ(Child<QTextEdit>(*alarms, "rtbAlarmText")->toPlainText(),
            "You don't have any alarms scheduled yet!  Click the 'Create' button to create your first Alarm.");
  EXPECT_TRUE(
      test::LabelTexts(*alarms).contains("Alarm Preview Area -- Here you can see the text for the selected alarm"));

  auto reminders = ReminderManager();
  EXPECT_EQ(reminders->windowTitle(), "Showing All Reminders -- Brindale v 2.5");
  EXPECT_EQ(Child<QTextEdit>(*reminders, "rtbDetails")->toPlainText(),
            "You don't have any email reminders scheduled yet!  Click the 'Create' button to create your first "
            "reminder.");
  EXPECT_TRUE(messages_.asked().isEmpty());
}

TEST_F(ManagersTest, SearchesMatchWhatTheListShowsAndTakeEveryCharacterLiterally) {
  Alarm(At(2026, 3, 20, 9, 30), "Pay 100% of rent", "landlord");
  Alarm(At(2026, 3, 18, 14), "file_a report", "100 percent done");
  Alarm(At(2026, 4, 1, 7), "Say \"hi\" stored as ''hi''", "O'Brien's party");
  Alarm(At(2026, 4, 2, 7), "fileXa report", "the [draft]");
  auto w = AlarmManager();
  // Lines are in delivery-time order, not the order the alarms were added, with month/day/year
  // dates and hours without a leading zero.
  EXPECT_EQ(Lines(*w, "lstAlarms"),
            QStringList({"03/18/2026 2:00 PM|file_a report", "03/20/2026 9:30 AM|Pay 100% of rent",
                         "04/01/2026 7:00 AM|Say \"hi\" stored as ''hi''", "04/02/2026 7:00 AM|fileXa report"}));
  // "%" and "_" match only themselves, so "_" does not find fileXa; "o'brien" finds O'Brien's
  // regardless of case; "[draft]" is found in the details; "*" matches nothing; the shown date and
  // time text can be searched too; the string with SQL in it matches nothing and, as the count at
  // the end shows, deletes nothing.
  const struct {
    const char* query;
    QStringList subjects;
  } cases[] = {
      {"100%", {"Pay 100% of rent"}},
      {"%", {"Pay 100% of rent"}},
      {"_", {"file_a report"}},
      {"file_a", {"file_a report"}},
      {"\"hi\"", {"Say \"hi\" stored as ''hi''"}},
      {"o'brien", {"Say \"hi\" stored as ''hi''"}},
      {"[draft]", {"fileXa report"}},
      {"*", {}},
      {"03/20/2026", {"Pay 100% of rent"}},
      {"2:00 PM", {"file_a report"}},
      {"'; DROP TABLE tblAlarms; --", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    messages_ = ScriptedMessageBoxes();
    Search(*w, c.query);
    QStringList subjects;
    for (const QString& line : Lines(*w, "lstAlarms")) subjects << line.section('|', 1);
    // With no match, one information message is shown, all four alarms are listed again, and the
    // title goes back to showing all.
    if (c.subjects.isEmpty()) {
      ASSERT_EQ(messages_.asked().size(), 1);
      EXPECT_EQ(
          messages_.asked()[0],
          (Message{
              "No Alarms Matched That Search!", MessageIcon::Information, "No Alarms Match!", MessageButtons::Ok, {}}));
      EXPECT_EQ(subjects.size(), 4);
      EXPECT_EQ(w->windowTitle(), "Showing All Alarms -- Brindale v 2.5");
    } else {
      EXPECT_TRUE(messages_.asked().isEmpty());
      EXPECT_EQ(subjects, c.subjects);
      // A match puts the query into the window title.
      EXPECT_EQ(w->windowTitle(), "Alarms Containing " + QString(c.query) + " -- Brindale v 2.5");
    }
  }
  EXPECT_EQ(cal_.db().Scalar("SELECT count(*) FROM tblAlarms")->toInt(), 4);
}

TEST_F(ManagersTest, ThePreviewShowsTheTextWithTheQueryInRed) {
  Alarm(At(2026, 3, 20, 9), "Dentist", "Ring the DENTIST; the dentist moved.");
  auto w = AlarmManager();
  Search(*w, "dentist");
  auto* preview = Child<QTextEdit>(*w, "rtbAlarmText");
  EXPECT_EQ(preview->toPlainText(), "Ring the DENTIST; the dentist moved.");
  // A cursor's character format is the format of the character before it, so the cursor goes one
  // past position to read the colour of the character at position.
  auto colourAt = [preview](int position) {
    QTextCursor at(preview->document());
    at.setPosition(position + 1);
    return at.charFormat().foreground().color();
  };
  // "Ring the " takes positions 0 to 8, so "DENTIST" starts at 9 and the lower-case "dentist" at
  // 22. Both are red, so the highlight ignores letter case, while position 2 (the "n" in "Ring")
  // is not.
  EXPECT_EQ(colourAt(9), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(22), QColor(255, 0, 0));
  EXPECT_NE(colourAt(2), QColor(255, 0, 0));
  // After highlighting, the cursor goes back to the start of the text.
  EXPECT_EQ(preview->textCursor().position(), 0);
}

TEST_F(ManagersTest, DeleteAsksAndTakesOnlyTheSelectedRow) {
  const int first = Alarm(At(2026, 3, 20, 9), "One", "");
  // Setting every row's BaseID to the first id after each add puts both alarms in one series, so
  // this checks that only the selected row goes, not the whole series.
  ASSERT_TRUE(cal_.db().Execute("UPDATE tblAlarms SET BaseID = ?", {first}).ok());
  Alarm(At(2026, 3, 21, 9), "Two", "");
  ASSERT_TRUE(cal_.db().Execute("UPDATE tblAlarms SET BaseID = ?", {first}).ok());
  auto w = AlarmManager();
  int changed = 0;
  QObject::connect(w.get(), &ScheduleManagerWindow::ScheduleChanged, [&changed] { ++changed; });

  ClickButton(*w, "cmdDelete");  // Enter on the question: No
  ASSERT_EQ(messages_.asked().size(), 1);
  // The question defaults to No, so a reply with no scripted answer deletes nothing.
  EXPECT_EQ(messages_.asked()[0], (Message{"Are you sure you want to delete this alarm?", MessageIcon::Critical,
                                           "Delete Alarm?", MessageButtons::YesNo, MessageAnswer::No}));
  EXPECT_EQ(Lines(*w, "lstAlarms").size(), 2);
  EXPECT_EQ(changed, 1);  // the button marks the month before it asks

  messages_.Script({MessageAnswer::Yes});
  ClickButton(*w, "cmdDelete");
  // "One" is the row deleted, so the first row is the one selected after the list is filled.
  EXPECT_EQ(Lines(*w, "lstAlarms"), QStringList{"03/21/2026 9:00 AM|Two"});
  EXPECT_EQ(cal_.db().Scalar("SELECT subject FROM tblAlarms")->toString(), "Two");
  EXPECT_EQ(changed, 2);

  auto* list = Child<QTreeWidget>(*w, "lstAlarms");
  // The remaining row is selected by hand before the Delete key is sent to the list.
  list->setCurrentItem(list->topLevelItem(0));
  messages_.Script({MessageAnswer::Yes});
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(list, &del);
  EXPECT_EQ(cal_.db().Scalar("SELECT count(*) FROM tblAlarms")->toInt(), 0);
  EXPECT_EQ(changed, 3);  // the key marks it once deleted

  // Nothing selected: nothing asked.
  const qsizetype asked = messages_.asked().size();
  // The list is empty by now, so nothing is selected.
  ClickButton(*w, "cmdDelete");
  EXPECT_EQ(messages_.asked().size(), asked);
}

// The list is filled again whenever the window comes back to the front,
// which may happen while the delete question is open.
TEST_F(ManagersTest, DeletingSurvivesTheListFilledAgainUnderTheQuestion) {
  Alarm(At(2026, 3, 20, 9), "One", "");
  Alarm(At(2026, 3, 21, 9), "Two", "");
  // Fills the manager's list again while the question is still open, then answers Yes.
  struct RefillingBoxes final : MessageBoxes {
    MessageAnswer Ask(const Message&, QWidget*) override {
      if (manager) manager->Populate({});
      return MessageAnswer::Yes;
    }
    ScheduleManagerWindow* manager = nullptr;
  } boxes;
  AlarmManagerWindow w({cal_.paths(), skin_, boxes, fakes_.services(), dialogs_}, cal_.db(), "ann", settings_);
  w.show();
  w.Populate({});
  boxes.manager = &w;
  auto* list = Child<QTreeWidget>(w, "lstAlarms");
  // The second row, "Two", is selected before Delete is clicked.
  list->setCurrentItem(list->topLevelItem(1));
  ClickButton(w, "cmdDelete");
  // The row selected before the question is the one deleted, even though the list was filled again
  // while the question was open.
  EXPECT_EQ(Lines(w, "lstAlarms"), QStringList{"03/20/2026 9:00 AM|One"});
  EXPECT_EQ(cal_.db().Scalar("SELECT subject FROM tblAlarms")->toString(), "One");
}

TEST_F(ManagersTest, CreateOpensTheNewAlarmWindowAndListsWhatItSaved) {
  auto w = AlarmManager();
  int changed = 0;
  QObject::connect(w.get(), &ScheduleManagerWindow::ScheduleChanged, [&changed] { ++changed; });
  // The handler runs once the new-alarm window shows; 11:00 AM today is ahead of the pinned 10:00,
  // so the save goes through.
  test::WhenShown<NewAlarmWindow>([](NewAlarmWindow& alarm) {
    Child<QComboBox>(alarm, "cmbHour")->setCurrentText("11");
    test::Type(alarm, "txtSubject", "Coffee");
    ClickButton(alarm, "cmdSave");
  });
  ClickButton(*w, "cmdCreate");
  EXPECT_EQ(changed, 1);
  // After the new-alarm window closes, the list is filled again and shows the saved alarm.
  EXPECT_EQ(Lines(*w, "lstAlarms"), QStringList{"03/15/2026 11:00 AM|Coffee"});

  test::WhenShown<NewAlarmWindow>([](NewAlarmWindow& alarm) { ClickButton(alarm, "cmdCancel"); });
  ClickButton(*w, "cmdCreate");
  // Cancelling the new window sends no further change.
  EXPECT_EQ(changed, 1);

  // A refused Save marks the month as well.
  test::WhenShown<NewAlarmWindow>([](NewAlarmWindow& alarm) {
    ClickButton(alarm, "cmdSave");  // 1:00 AM today has gone by
    ClickButton(alarm, "cmdCancel");
  });
  ClickButton(*w, "cmdCreate");
  EXPECT_EQ(messages_.asked().last().title, "Invalid Alarm Time");
  EXPECT_EQ(changed, 2);
}

// The handler checks the count while the new-reminder window is open, proving the signal was sent
// before it showed.
TEST_F(ManagersTest, TheReminderManagersCreateMarksTheMonthBeforeItOpens) {
  auto w = ReminderManager();
  int changed = 0;
  QObject::connect(w.get(), &ScheduleManagerWindow::ScheduleChanged, [&changed] { ++changed; });
  test::WhenShown<NewReminderWindow>([&changed](NewReminderWindow& reminder) {
    EXPECT_EQ(changed, 1);
    ClickButton(reminder, "cmdCancel");
  });
  ClickButton(*w, "cmdCreate");
  EXPECT_EQ(changed, 1);
}

TEST_F(ManagersTest, NoMatchIsToldBeforeEverythingIsListedAndComingBackSelectsTheFirstRow) {
  Alarm(At(2026, 3, 20, 9), "One", "");
  Alarm(At(2026, 3, 21, 9), "Two", "");
  // Records each question's title and the list exactly as it stands while the question is open.
  struct ListAtQuestion final : MessageBoxes {
    MessageAnswer Ask(const Message& message, QWidget*) override {
      asked << message.title;
      if (manager) shown = Lines(*manager, "lstAlarms");
      return MessageAnswer::Ok;
    }
    ScheduleManagerWindow* manager = nullptr;
    QStringList asked;
    QStringList shown;
  } boxes;
  AlarmManagerWindow w({cal_.paths(), skin_, boxes, fakes_.services(), dialogs_}, cal_.db(), "ann", settings_);
  w.show();
  w.Populate({});
  boxes.manager = &w;
  Search(w, "One");
  Search(w, "nothing like it");
  EXPECT_EQ(boxes.asked, QStringList{"No Alarms Match!"});
  // While the no-match message is up, the list still shows the previous search's single result;
  // everything is listed again only after it is answered.
  EXPECT_EQ(boxes.shown, QStringList{"03/20/2026 9:00 AM|One"});
  EXPECT_EQ(Lines(w, "lstAlarms").size(), 2);

  auto* list = Child<QTreeWidget>(w, "lstAlarms");
  // The second row is selected so that coming back can be seen to move the selection.
  list->setCurrentItem(list->topLevelItem(1));
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  // Making another window active and then this one again brings the manager back to the front,
  // which fills the list again and selects the first row.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(w.isActiveWindow());
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
}

TEST_F(ManagersTest, TheReminderManagerSearchesEventNamesAndDeletesOneRow) {
  Reminder(At(2026, 3, 19, 8), "Choir 50%", "Reminder", "Bring scores");
  Reminder(At(2026, 3, 20, 8), "Choir", "Reminder: \"Choir\"", "Hall B_2");
  auto w = ReminderManager();
  // The reminder list's second column is headed with the event title.
  EXPECT_EQ(Child<QTreeWidget>(*w, "lstReminders")->headerItem()->text(1), "Event Title");
  EXPECT_EQ(Lines(*w, "lstReminders"),
            QStringList({"03/19/2026 8:00 AM|Choir 50%|Reminder", "03/20/2026 8:00 AM|Choir|Reminder: \"Choir\""}));
  // "%" matches only itself, so only "Choir 50%" is found.
  Search(*w, "50%");
  EXPECT_EQ(Lines(*w, "lstReminders").size(), 1);
  Search(*w, "B_2");
  EXPECT_EQ(Lines(*w, "lstReminders").size(), 1);
  // "_" is also taken literally, and the preview shows the details of the single matching row.
  EXPECT_EQ(Child<QTextEdit>(*w, "rtbDetails")->toPlainText(), "Hall B_2");
  // Quotes are remembered as two apostrophes, and so shown.
  Search(*w, "\"x\"");
  EXPECT_EQ(messages_.asked().last().text, "No Reminders Matched That Search!");
  // The failed search listed everything again with the first row selected, and Yes deletes that
  // one row only.
  messages_.Script({MessageAnswer::Yes});
  ClickButton(*w, "cmdDelete");
  EXPECT_EQ(messages_.asked().last().title, "Delete Reminder?");
  EXPECT_EQ(cal_.db().Scalar("SELECT count(*) FROM tblReminders")->toInt(), 1);
  EXPECT_EQ(Lines(*w, "lstReminders").size(), 1);
}

}  // namespace
}  // namespace brindale::app
