// The new-alarm window: its lists and texts, the refusals in the order the
// window meets them, the rows a save writes, the alarm clock it starts, the
// sound preview and browsing to a sound of one's own.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/alarms/new_alarm_window.h"
#include "controls/datewheel/quick_calendar.h"
#include "core/settings/program_settings.h"
#include "core/startup/run_entries.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/row_texts.h"
#include "support/wave_bytes.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;

// Each test gets a calendar database, a clock pinned to 10:00 on 15 March 2026, and fakes for
// message boxes, dialogs, sound, shell and autostart, so a window's side effects can be read back
// instead of happening.
class NewAlarmTest : public ::testing::Test {
 protected:
  // The two short waves written here are the only library sounds, so every sound list starts with
  // exactly two entries; the alarm-clock setting is removed so a save's "True" can be told apart
  // from a leftover value.
  NewAlarmTest() {
    test::WriteFile(cal_.paths().SoundsFolder() + "chimes.wav", test::ShortWave());
    test::WriteFile(cal_.paths().SoundsFolder() + "bells.wav", test::ShortWave());
    settings_.Remove(settings_keys::kTocsin);
  }
  // The window is shown, not just built, because several checks use isVisible on its children, and
  // a child only counts as visible once its window is shown.
  std::unique_ptr<NewAlarmWindow> MakeWindow() {
    auto window = std::make_unique<NewAlarmWindow>(Context(), cal_.db(), "ann", settings_);
    window->show();
    return window;
  }
  // Questions and file or text dialogs go to the scripted fakes, and sound, shell and autostart
  // calls go to fakes_, so nothing real is played, launched or registered.
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  // delivertime|BaseID|User|subject|details|alarmsound of every alarm.
  QStringList Alarms() {
    // Appending '' turns the stored delivery time into text. The second column is 1 only when the
    // row's BaseID equals the lowest alarm id in the table. For example, the three rows of one
    // daily series all read 1, while the single one-time alarm in the "later today" case reads 0.
    return test::RowTexts(cal_.db(),
                          "SELECT delivertime || '', BaseID = (SELECT min(alarmid) FROM tblAlarms), \"User\", subject, "
                          "details, alarmsound FROM tblAlarms ORDER BY alarmid");
  }
  // setCurrentText only selects an item whose text matches exactly, so a value missing from a list
  // leaves that box on its current choice.
  void SetTime(QWidget& w, const QString& hour, const QString& minute, const QString& ampm) {
    Child<QComboBox>(w, "cmbHour")->setCurrentText(hour);
    Child<QComboBox>(w, "cmbMinutes")->setCurrentText(minute);
    Child<QComboBox>(w, "cmbAMPM")->setCurrentText(ampm);
  }
  // Opening the picker with cmdChoose and then emitting DayClicked drives the same path as a user
  // clicking a day, so the window's own past-day check runs.
  void Pick(QWidget& w, QDate day) {
    ClickButton(w, "cmdChoose");
    auto* picker = Child<datewheel::QuickCalendar>(w, "datePicker");
    picker->SetDate(day);
    emit picker->DayClicked();
  }

  // Declared first, so the pinned clock is already in place when the database, skin and windows
  // are built; "today", "earlier" and "later" in every case are measured against 10:00 on this
  // day.
  test::PinnedClock pinned_{test::At(2026, 3, 15, 10)};
  test::CalendarDb cal_;
  // Relies on cal_ being declared above it, because members are initialised in declaration order.
  skins::SkinSettings skin_ = skins::DefaultSkin(cal_.paths().Root());
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  ProgramSettings settings_;
};

TEST_F(NewAlarmTest, StartsOnTodayWithTheListsAndTexts) {
  auto w = MakeWindow();
  EXPECT_EQ(w->windowTitle(), "Create New Alarm -- Brindale v 2.5");
  // The date label starts on the pinned day and is written month/day/year.
  EXPECT_EQ(Child<QLabel>(*w, "lblDate")->text(), "03/15/2026");
  for (auto [name, caption] : {std::pair{"cmdChoose", "Alarm Date"},
                               {"cmdGetMore", "Get More!"},
                               {"cmdBrowse", "Browse"},
                               {"cmdPreview", "Preview"},
                               {"cmdSave", "Save"},
                               {"cmdCancel", "Cancel"}})
    EXPECT_EQ(test::Caption(*w, name), caption);
  auto* minutes = Child<QComboBox>(*w, "cmbMinutes");
  EXPECT_EQ(minutes->count(), 63);
  EXPECT_EQ(minutes->currentText(), "00");
  EXPECT_EQ(minutes->itemText(4), "01");
  EXPECT_EQ(Child<QComboBox>(*w, "cmbHour")->currentText(), "1");
  EXPECT_EQ(Child<QComboBox>(*w, "cmbAMPM")->currentText(), "AM");
  auto* repeat = Child<QComboBox>(*w, "cmbRepeat");
  EXPECT_EQ(repeat->currentText(), "One Time");
  EXPECT_EQ(repeat->count(), 6);
  auto* count = Child<QLineEdit>(*w, "txtRepeat");
  EXPECT_EQ(count->text(), "0");
  // The repeat count box is only enabled for a repeating choice: it is off for "One Time" and
  // turns on once "Hourly" is chosen.
  EXPECT_FALSE(count->isEnabled());
  repeat->setCurrentText("Hourly");
  EXPECT_TRUE(count->isEnabled());
  auto* sounds = Child<QComboBox>(*w, "cmbSounds");
  ASSERT_EQ(sounds->count(), 2);
  // bells.wav is current even though chimes.wav was written to the folder first.
  EXPECT_EQ(sounds->currentText(), "bells.wav");
  for (const char* text : {"Subject:", "Alarm Sound:", "Repeat", "times"})
    EXPECT_TRUE(test::LabelTexts(*w).contains(text)) << text;

  // Preview plays the current sound once, by its full path in the shared sounds folder.
  ClickButton(*w, "cmdPreview");
  ASSERT_EQ(fakes_.sound.calls.size(), 1u);
  EXPECT_EQ(fakes_.sound.calls[0].what, "once");
  EXPECT_EQ(fakes_.sound.calls[0].path, cal_.paths().SoundsFolder() + "bells.wav");
  // Get More hands a download page to the shell service and does not open it inside the window.
  ClickButton(*w, "cmdGetMore");
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  EXPECT_EQ(fakes_.shell.calls[0].program, "https://brindale.invalid/downloads/downloads.php");
}

TEST_F(NewAlarmTest, APickedDayThatIsOverIsRefusedAndThePickerStaysOpen) {
  auto w = MakeWindow();
  // 14 March is the day before the pinned today, so it is refused with a warning.
  Pick(*w, QDate(2026, 3, 14));
  ASSERT_EQ(messages_.asked().size(), 1);
  EXPECT_EQ(messages_.asked()[0], (Message{"Unfortunately Brindale cannot send alarms back in time...",
                                           MessageIcon::Warning,
                                           "Please choose a future date...",
                                           MessageButtons::Ok,
                                           {}}));
  // After the refusal the picker stays open and the label still shows today, so the user can pick
  // again straight away.
  EXPECT_TRUE(Child<datewheel::QuickCalendar>(*w, "datePicker")->isVisible());
  EXPECT_EQ(Child<QLabel>(*w, "lblDate")->text(), "03/15/2026");
  // A later day asks nothing more, closes the picker and moves the label to that day.
  Pick(*w, QDate(2026, 4, 2));
  EXPECT_EQ(messages_.asked().size(), 1);
  EXPECT_FALSE(Child<datewheel::QuickCalendar>(*w, "datePicker")->isVisible());
  EXPECT_EQ(Child<QLabel>(*w, "lblDate")->text(), "04/02/2026");
}

TEST_F(NewAlarmTest, SavingRefusesOrWritesTheRowsAndStartsTheAlarmClock) {
  // Against 10:00 on 15 March: 9:45 AM today is refused; 10:01 AM today is saved as one row, and
  // its count text is ignored because "One Time" leaves the count unused; 12:30 AM on the 16th
  // with "Daily" and a count of 2 saves three rows (16th, 17th and 18th at 00:30) that share one
  // BaseID, and each double quote in the subject is stored as two apostrophes; "Weekly" with the
  // count "two" is refused as invalid.
  const struct {
    const char* name;
    QDate day;  // invalid: stays on today
    QString hour, minute, ampm, repeat, count, subject;
    QString refusedTitle;  // empty: saved
    // The expected rows, in the form Alarms() returns them; empty when the save is refused.
    QStringList rows;
  } cases[] = {
      {"earlier today", {}, "9", "45", "AM", "One Time", "0", "Late", "Invalid Alarm Time", {}},
      {"later today",
       {},
       "10",
       "01",
       "AM",
       "One Time",
       "bad count is not read",
       "Soon",
       {},
       {"2026-03-15 10:01:00|0|ann|Soon||bells.wav"}},
      {"a daily series",
       QDate(2026, 3, 16),
       "12",
       "30",
       "AM",
       "Daily",
       "2",
       "Pills \"now\"",
       {},
       {"2026-03-16 00:30:00|1|ann|Pills ''now''||bells.wav", "2026-03-17 00:30:00|1|ann|Pills ''now''||bells.wav",
        "2026-03-18 00:30:00|1|ann|Pills ''now''||bells.wav"}},
      {"a count that is no number", QDate(2026, 3, 16), "1", "00", "PM", "Weekly", "two", "", "Invalid Entry...", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty table, fresh message boxes, no autostart entries and no
    // alarm-clock setting, so one case's save cannot meet the next case's checks.
    ASSERT_TRUE(cal_.db().Execute("DELETE FROM tblAlarms").ok());
    messages_ = ScriptedMessageBoxes();
    fakes_.autostart.entries.clear();
    settings_.Remove(settings_keys::kTocsin);
    auto w = MakeWindow();
    // A default QDate is invalid, so those cases keep the date the window opened on.
    if (c.day.isValid()) Pick(*w, c.day);
    SetTime(*w, c.hour, c.minute, c.ampm);
    Child<QComboBox>(*w, "cmbRepeat")->setCurrentText(c.repeat);
    Child<QLineEdit>(*w, "txtRepeat")->setText(c.count);
    test::Type(*w, "txtSubject", c.subject);
    int changed = 0;
    // Connected only after the window is filled in, so only signals sent by the save are counted.
    QObject::connect(w.get(), &NewAlarmWindow::AlarmsChanged, [&changed] { ++changed; });
    ClickButton(*w, "cmdSave");
    ClickButton(*w, "cmdSave");  // a double click saves once
    EXPECT_EQ(Alarms(), c.rows);
    if (c.refusedTitle.isEmpty()) {
      EXPECT_TRUE(messages_.asked().isEmpty());
      EXPECT_EQ(changed, 1);
      // A successful save leaves the window about to close; a refused one keeps it open for
      // another try.
      EXPECT_TRUE(w->ClosingSoon());
      // A save registers the alarm clock to run at start-up, pointing at its install path, and
      // records "True" under the alarm-clock setting.
      EXPECT_EQ(fakes_.autostart.Entry(kTocsinRunEntry), cal_.paths().Tocsin());
      EXPECT_EQ(settings_.Text(settings_keys::kTocsin), "True");
    } else {
      ASSERT_FALSE(messages_.asked().isEmpty());
      EXPECT_EQ(messages_.asked()[0].title, c.refusedTitle);
      EXPECT_EQ(changed, 0);
      EXPECT_FALSE(w->ClosingSoon());
      EXPECT_TRUE(fakes_.autostart.entries.isEmpty());
      EXPECT_FALSE(settings_.Contains(settings_keys::kTocsin));
      if (c.refusedTitle == "Invalid Entry...") {  // the count box is handed back with its text selected
        EXPECT_EQ(Child<QLineEdit>(*w, "txtRepeat")->selectedText(), c.count);
      }
    }
  }
}

TEST_F(NewAlarmTest, SavingStartsTheAlarmClockWhenTheInstallHasIt) {
  // The file is given owner execute permission, so the install counts as having an alarm clock it
  // can start.
  ASSERT_TRUE(test::WriteFile(cal_.paths().Tocsin(), "#!/bin/sh\n"));
  QFile(cal_.paths().Tocsin()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  auto w = MakeWindow();
  // 20 March is ahead of the pinned day, so the default time of 1:00 AM passes the time check and
  // the save goes through.
  Pick(*w, QDate(2026, 3, 20));
  ClickButton(*w, "cmdSave");
  // The only shell call is the start of the alarm clock itself.
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  EXPECT_EQ(fakes_.shell.calls[0].what, "start");
  EXPECT_EQ(fakes_.shell.calls[0].program, cal_.paths().Tocsin());
}

TEST_F(NewAlarmTest, BrowsingImportsAPlayableSoundIntoTheUsersFolder) {
  const QString outside = cal_.paths().Root() + "elsewhere/";
  // song.wav is a playable wave built by the test helper, while fake.wav holds plain text with a
  // .wav name.
  ASSERT_TRUE(test::WriteFile(outside + "song.wav", test::Wave(1, 2, 22050, 16, 4000)));
  ASSERT_TRUE(test::WriteFile(outside + "fake.wav", "not a sound"));
  const QString own = cal_.paths().UserAlarmSoundsFolder("ann");
  auto w = MakeWindow();
  auto* sounds = Child<QComboBox>(*w, "cmbSounds");

  // Not a sound: refused before anything is asked.
  dialogs_.ScriptFiles({outside + "fake.wav"});
  // fake.wav fails the playability check before the copy question is asked, and the list keeps its
  // two library sounds.
  ClickButton(*w, "cmdBrowse");
  ASSERT_EQ(messages_.asked().size(), 1);
  EXPECT_EQ(messages_.asked()[0].title, "Invalid Sound");
  EXPECT_EQ(sounds->count(), 2);

  // Left where it is: listed by its full path.
  messages_.Script({MessageAnswer::No});
  // Two names are scripted, and this Browse uses only the first; the second is left for the next
  // Browse, which scripts no file of its own.
  dialogs_.ScriptFiles({outside + "song.wav", outside + "song.wav"});
  ClickButton(*w, "cmdBrowse");
  // The copy question is the second message asked, because the Invalid Sound warning before it is
  // still recorded.
  EXPECT_EQ(messages_.asked()[1].text, "Would you like to copy this sound to your default alarm sounds directory?");
  // Answering No keeps the file where it is: it is listed by its full path and nothing is copied
  // into the user's folder.
  EXPECT_EQ(sounds->currentText(), outside + "song.wav");
  EXPECT_FALSE(QFile::exists(own + "song.wav"));

  // Imported: copied, listed by name, stored by its new place.
  messages_.Script({MessageAnswer::Yes});
  // This Browse uses the second scripted song.wav, and Yes copies it into the user's own sounds
  // folder.
  ClickButton(*w, "cmdBrowse");
  EXPECT_EQ(sounds->currentText(), "song.wav");
  // The item shows only the file name, but its data holds the full path of the copy, and that path
  // is what a save stores.
  EXPECT_EQ(sounds->currentData().toString(), own + "song.wav");
  // An equal size shows the copy holds the original wave bytes.
  EXPECT_EQ(QFileInfo(own + "song.wav").size(), test::Wave(1, 2, 22050, 16, 4000).size());

  // The same name again, not replaced: the sound there stays and is chosen.
  ASSERT_TRUE(test::WriteFile(outside + "other/song.wav", test::ShortWave()));
  // The first entry is selected beforehand, so the check below shows the existing song.wav being
  // chosen again, not simply left selected.
  sounds->setCurrentIndex(0);
  // Yes to copying and No to replacing the file that is already there.
  messages_.Script({MessageAnswer::Yes, MessageAnswer::No});
  dialogs_.ScriptFiles({outside + "other/song.wav", outside + "other/song.wav"});
  ClickButton(*w, "cmdBrowse");
  EXPECT_EQ(messages_.asked().last().title, "Replace Alarm Sound?");
  EXPECT_EQ(sounds->currentData().toString(), own + "song.wav");
  // Refusing the replacement keeps the earlier copy, whose size still matches the first wave.
  EXPECT_EQ(QFileInfo(own + "song.wav").size(), test::Wave(1, 2, 22050, 16, 4000).size());
  // Kept so the replace step below can show that no second song.wav entry is added.
  const int listed = sounds->count();

  // Replaced.
  messages_.Script({MessageAnswer::Yes, MessageAnswer::Yes});
  // This Browse uses the second scripted other/song.wav; Yes to copying and Yes to replacing
  // overwrite the copy with the short wave.
  ClickButton(*w, "cmdBrowse");
  EXPECT_EQ(QFileInfo(own + "song.wav").size(), test::ShortWave().size());
  EXPECT_EQ(sounds->count(), listed);

  // A cancelled dialog does nothing.
  const qsizetype asked = messages_.asked().size();
  // Both scripted names are used up by now, so this Browse gets no file and asks nothing.
  ClickButton(*w, "cmdBrowse");
  EXPECT_EQ(messages_.asked().size(), asked);

  // The imported sound is what the alarm stores; a new window lists it.
  Pick(*w, QDate(2026, 3, 20));
  ClickButton(*w, "cmdSave");
  // The sixth field is the stored sound, which is the full path inside the user's folder, not the
  // bare name.
  EXPECT_EQ(Alarms().value(0).section('|', 5), own + "song.wav");
  auto again = MakeWindow();
  // A new window lists the user's own sounds as well, found here by the stored path.
  EXPECT_GE(Child<QComboBox>(*again, "cmbSounds")->findData(own + "song.wav"), 0);
}

TEST_F(NewAlarmTest, ASoundNamedLikeALibraryOneTakesItsPlaceInTheList) {
  const QString outside = cal_.paths().Root() + "elsewhere/";
  // Same file name as a library sound, but different content.
  ASSERT_TRUE(test::WriteFile(outside + "chimes.wav", test::Wave(1, 2, 22050, 16, 4000)));
  const QString own = cal_.paths().UserAlarmSoundsFolder("ann");
  auto w = MakeWindow();
  auto* sounds = Child<QComboBox>(*w, "cmbSounds");
  const int listed = sounds->count();

  // Yes to copying, then Yes to replacing the sound of the same name.
  messages_.Script({MessageAnswer::Yes, MessageAnswer::Yes});
  dialogs_.ScriptFiles({outside + "chimes.wav"});
  ClickButton(*w, "cmdBrowse");
  EXPECT_EQ(messages_.asked().last().text, "A sound with that name already exists, do you want to replace it?");
  // The user's copy takes the library sound's place in the list instead of being added beside it,
  // so the count does not change.
  EXPECT_EQ(sounds->count(), listed);
  EXPECT_EQ(sounds->currentText(), "chimes.wav");
  EXPECT_EQ(sounds->currentData().toString(), own + "chimes.wav");
  // The library file is left alone and still holds the short wave.
  EXPECT_EQ(QFileInfo(cal_.paths().SoundsFolder() + "chimes.wav").size(), test::ShortWave().size());

  auto again = MakeWindow();
  auto* reopened = Child<QComboBox>(*again, "cmbSounds");
  EXPECT_EQ(reopened->count(), listed);
  // A new window also lists chimes.wav once, pointing at the user's copy.
  EXPECT_EQ(reopened->itemData(reopened->findText("chimes.wav")).toString(), own + "chimes.wav");
}

}  // namespace
}  // namespace brindale::app
