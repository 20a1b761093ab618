/*
 * Tests the event editor and holiday manager windows on a test calendar database, with the time
 * pinned, two icon files added, and file, colour and message dialogs answered from scripts. Each
 * editor test builds a shown editor and drives its controls by object name. It then saves or
 * deletes and checks the stored rows, the messages asked and how often EventsChanged fired. Events
 * reads the stored user events back, and tests index them by position.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/events/event_editor_window.h"
#include "app/events/event_pictures.h"
#include "app/events/holiday_manager_window.h"
#include "controls/datewheel/quick_calendar.h"
#include "core/settings/program_settings.h"
#include "core/settings/product_site.h"
#include "core/util/clock.h"
#include "support/calendar_test_db.h"
#include "support/pinned_clock.h"
#include "support/widget_mouse.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::Stored;

// An editor on Ann's database whose file and colour dialogs answer from
// the test.
class EventEditorTest : public ::testing::Test {
 protected:
  // The two icon files fill the special-event icon list.
  EventEditorTest() {
    cal_.AddIconFile("cake.png");
    cal_.AddIconFile("bell.png");
  }

  // Shown at once, so isVisible on its children reflects the layout.
  std::unique_ptr<EventEditorWindow> MakeEditor() {
    auto editor = std::make_unique<EventEditorWindow>(Context(), cal_.db(), settings_);
    editor->show();
    return editor;
  }
  WindowContext Context() { return {cal_.paths(), skin_, messages_, fakes_.services(), dialogs_}; }
  std::vector<Stored> Events() { return test::UserEvents(cal_.db()); }
  QStringList Asked() const {
    QStringList texts;
    for (const Message& m : messages_.asked()) texts << m.text;
    return texts;
  }

  // Pinned so that a new event starts on this day.
  test::PinnedClock pinned_{test::At(2026, 3, 15, 10)};
  test::CalendarDb cal_;
  // Initialised from cal_, which must be declared above it because members are built in
  // declaration order.
  skins::SkinSettings skin_ = skins::DefaultSkin(cal_.paths().Root());
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
  test::FakeServices fakes_;
  ProgramSettings settings_;
};

TEST_F(EventEditorTest, NewEventWindowSavesAWeeklySeries) {
  auto editor = MakeEditor();
  EXPECT_EQ(editor->windowTitle(), "Schedule New Event -- Brindale v 2.5");
  EXPECT_EQ(Child<QLabel>(*editor, "lblDate")->text(), "03/15/2026");
  // A new event has no delete button and no series box, and it starts as a daily event with the
  // normal colour box.
  EXPECT_FALSE(Child<QWidget>(*editor, "cmdDelete")->isVisible());
  EXPECT_FALSE(Child<QCheckBox>(*editor, "chkRepeats")->isVisible());
  EXPECT_TRUE(Child<QRadioButton>(*editor, "optDaily")->isChecked());
  EXPECT_TRUE(Child<QWidget>(*editor, "picNormal")->isVisible());
  EXPECT_FALSE(Child<QComboBox>(*editor, "cmbIcons")->isVisible());
  // Typing into the keywords box stops at 50 characters.
  EXPECT_EQ(Child<QLineEdit>(*editor, "txtSubject")->maxLength(), 50);
  for (auto [name, caption] : {std::pair{"cmdChoose", "Change Date"},
                               {"cmdGetMore", "Get More!"},
                               {"cmdBrowse", "Browse"},
                               {"cmdSave", "Save"},
                               {"cmdCancel", "Cancel"},
                               {"cmdDelete", "Delete This Event!"}})
    EXPECT_EQ(test::Caption(*editor, name), caption);
  auto* count = Child<QLineEdit>(*editor, "txtRepeat");
  // The repeat count stays disabled until Weekly is picked.
  EXPECT_FALSE(count->isEnabled());
  Child<QComboBox>(*editor, "cmbRepeat")->setCurrentText("Weekly");
  EXPECT_TRUE(count->isEnabled());

  // Another day from the picker.
  ClickButton(*editor, "cmdChoose");
  auto* picker = Child<datewheel::QuickCalendar>(*editor, "datePicker");
  ASSERT_TRUE(picker->isVisible());
  EXPECT_TRUE(editor->rect().contains(picker->geometry()));  // it once opened with no size at all
  // The picked date reaches the label only on DayClicked, which also hides the picker.
  picker->SetDate(QDate(2005, 1, 31));
  emit picker->DayClicked();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(Child<QLabel>(*editor, "lblDate")->text(), "01/31/2005");

  // 7, 30 and PM are stored as 19:30.
  Child<QComboBox>(*editor, "cmbHour")->setCurrentText("7");
  Child<QComboBox>(*editor, "cmbMinutes")->setCurrentText("30");
  Child<QComboBox>(*editor, "cmbAMPM")->setCurrentText("PM");
  // A count of 2 adds two weekly copies after the first event, three rows in all.
  count->setText("2");
  test::Type(*editor, "txtSubject", "Swim");
  int changed = 0;
  QObject::connect(editor.get(), &EventEditorWindow::EventsChanged, [&changed] { ++changed; });
  ClickButton(*editor, "cmdSave");
  ClickButton(*editor, "cmdSave");  // a double click saves once
  EXPECT_TRUE(messages_.asked().isEmpty());
  // One save emits EventsChanged once.
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(editor->ClosingSoon());
  const auto rows = Events();
  ASSERT_EQ(rows.size(), 3u);
  // The third row is two weeks after the picked day, at 19:30.
  EXPECT_EQ(rows[2].time, "2005-02-14 19:30:00");
  // Each copy names the first row's EventID as its base.
  EXPECT_EQ(rows[2].baseID, rows[0].eventID);
}

TEST_F(EventEditorTest, RefusalsKeepTheWindowOpenWithItsInput) {
  auto editor = MakeEditor();
  // Keywords of only spaces count as none.
  test::Type(*editor, "txtSubject", "  ");
  Child<QPlainTextEdit>(*editor, "rtbDetails")->setPlainText("a \"b\"");
  int changed = 0;
  QObject::connect(editor.get(), &EventEditorWindow::EventsChanged, [&changed] { ++changed; });
  ClickButton(*editor, "cmdSave");
  ASSERT_EQ(messages_.asked().size(), 1);
  // The refusal comes with an information icon, its own title and a single OK button.
  EXPECT_EQ(messages_.asked()[0], (Message{"You must enter some keywords for this event to proceed!",
                                           MessageIcon::Information,
                                           "Please enter Keywords",
                                           MessageButtons::Ok,
                                           {}}));
  // The details box keeps its text after the refusal.
  EXPECT_EQ(Child<QPlainTextEdit>(*editor, "rtbDetails")->toPlainText(), "a \"b\"");

  test::Type(*editor, "txtSubject", "Say \"hi\"");
  Child<QComboBox>(*editor, "cmbRepeat")->setCurrentText("Daily");
  // "1.2.3" is not a whole number, so the count is refused with a warning and left selected.
  Child<QLineEdit>(*editor, "txtRepeat")->setText("1.2.3");
  ClickButton(*editor, "cmdSave");
  ASSERT_EQ(messages_.asked().size(), 2);
  EXPECT_EQ(messages_.asked()[1].title, "Invalid Entry...");
  EXPECT_EQ(messages_.asked()[1].icon, MessageIcon::Warning);
  EXPECT_EQ(Child<QLineEdit>(*editor, "txtRepeat")->selectedText(), "1.2.3");
  // The boxes show the quotes as they will be stored.
  EXPECT_EQ(Child<QLineEdit>(*editor, "txtSubject")->text(), "Say ''hi''");
  // Each double quote becomes two single quotes.
  EXPECT_EQ(Child<QPlainTextEdit>(*editor, "rtbDetails")->toPlainText(), "a ''b''");
  // Neither refusal emitted a signal, started a close or stored a row.
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(editor->ClosingSoon());
  EXPECT_TRUE(Events().empty());
}

TEST_F(EventEditorTest, EditingASeriesOccurrenceOrAllOfIt) {
  // Two rows of one series: the first is its own base, and the second names the first.
  const int first = cal_.AddEvent("daily", test::At(2004, 3, 1, 9), "Class", 1, 1, {}, true);
  cal_.Run("UPDATE tblEvents SET BaseID = EventID WHERE EventID = ?", {first});
  const int second = cal_.AddEvent("daily", test::At(2004, 3, 8, 9), "Class", 1, 1, {}, true, first);
  auto editor = MakeEditor();
  ASSERT_TRUE(editor->OpenEventByID(second).ok());
  // An opened event shows its date with a two-digit year, unlike the new-event form.
  EXPECT_EQ(Child<QLabel>(*editor, "lblDate")->text(), "03/08/04");
  EXPECT_TRUE(Child<QWidget>(*editor, "cmdDelete")->isVisible());
  EXPECT_FALSE(Child<QWidget>(*editor, "txtRepeat")->isVisible());
  EXPECT_FALSE(Child<QWidget>(*editor, "optDaily")->isVisible());
  auto* all = Child<QCheckBox>(*editor, "chkRepeats");
  ASSERT_TRUE(all->isVisible());
  EXPECT_FALSE(all->isChecked());
  EXPECT_EQ(all->toolTip(),
            "If checked, deleting or changing this event will effect all repeated occurances of this event");
  // With all occurrences checked the hour is disabled and the date button hidden; unchecking
  // enables the hour again.
  all->setChecked(true);
  EXPECT_FALSE(Child<QComboBox>(*editor, "cmbHour")->isEnabled());
  EXPECT_FALSE(Child<QWidget>(*editor, "cmdChoose")->isVisible());
  all->setChecked(false);
  EXPECT_TRUE(Child<QComboBox>(*editor, "cmbHour")->isEnabled());
  all->setChecked(true);

  // Delete: No keeps everything and the window; the series' question.
  messages_.Script({MessageAnswer::No});
  ClickButton(*editor, "cmdDelete");
  EXPECT_EQ(Asked(), QStringList{"Are you sure you want to delete ALL REPEATED OCCURANCES of this event?"});
  // No is the delete question's default button.
  EXPECT_EQ(messages_.asked()[0].defaultButton, MessageAnswer::No);
  EXPECT_EQ(Events().size(), 2u);
  EXPECT_FALSE(editor->ClosingSoon());

  // Saving with all occurrences checked rewrites every row of the series.
  test::Type(*editor, "txtSubject", "Lesson");
  Child<QRadioButton>(*editor, "optCustomText")->setChecked(true);
  ClickButton(*editor, "cmdSave");
  for (const Stored& row : Events()) {
    EXPECT_EQ(row.description, "Lesson");
    EXPECT_EQ(row.foreColor.toInt(), 0);  // the box's black
  }
  // Each occurrence keeps its own time.
  EXPECT_EQ(Events()[1].time, "2004-03-08 09:00:00");

  auto again = MakeEditor();
  ASSERT_TRUE(again->OpenEventByID(first).ok());
  EXPECT_TRUE(Child<QRadioButton>(*again, "optCustomText")->isChecked());
  // No highlight colour was chosen, so the event reopens as transparent.
  EXPECT_TRUE(Child<QRadioButton>(*again, "optTransparent")->isChecked());
  Child<QCheckBox>(*again, "chkRepeats")->setChecked(true);
  // Yes to the series question deletes both rows and emits once.
  messages_.Script({MessageAnswer::Yes});
  int changed = 0;
  QObject::connect(again.get(), &EventEditorWindow::EventsChanged, [&changed] { ++changed; });
  ClickButton(*again, "cmdDelete");
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(Events().empty());
}

// A browsed icon is stored with its full path (quotes and all) and shows
// again; a file removed since is drawn as "no icon.png".
TEST_F(EventEditorTest, SpecialEventsTakeIconsFromTheFolderOrBrowsed) {
  // A name holding both quote kinds, to check that the path is stored as it is.
  const QString picture = cal_.paths().Root() + "my \"best\" it's.png";
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(picture, "PNG"));
  auto editor = MakeEditor();
  Child<QRadioButton>(*editor, "optSpecial")->setChecked(true);
  auto* icons = Child<QComboBox>(*editor, "cmbIcons");
  ASSERT_TRUE(icons->isVisible());
  EXPECT_FALSE(Child<QWidget>(*editor, "picNormal")->isVisible());
  // The list holds the two files the constructor added.
  EXPECT_EQ(icons->count(), 2);
  EXPECT_EQ(icons->currentText(), "bell.png");

  ClickButton(*editor, "cmdBrowse");  // cancelled: nothing changes
  EXPECT_EQ(icons->count(), 2);
  dialogs_.ScriptFiles({picture});
  ClickButton(*editor, "cmdBrowse");
  // The filter is a description, a '|', then patterns separated by ';'.
  EXPECT_EQ(dialogs_.asked().last().file.filter, "Image Files|*.jpg;*.bmp;*.gif;*.png;*.tiff;*.wmf;*.ico;*.jpeg;*.emf");
  // A browsed file is added to the list by its full path and selected.
  EXPECT_EQ(icons->currentText(), picture);
  test::Type(*editor, "txtSubject", "Party");
  ClickButton(*editor, "cmdSave");
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].icon.toString(), picture);

  auto reopened = MakeEditor();
  ASSERT_TRUE(reopened->OpenEventByID(Events()[0].eventID).ok());
  auto* list = Child<QComboBox>(*reopened, "cmbIcons");
  EXPECT_EQ(list->currentText(), picture);
  // The preview at 24, 24 is taken from the red picture.
  const QImage shown = Child<QLabel>(*reopened, "picPreview")->pixmap().toImage();
  EXPECT_EQ(shown.pixelColor(24, 24), QColor(Qt::red));

  ASSERT_TRUE(QFile::remove(picture));
  auto removed = MakeEditor();
  ASSERT_TRUE(removed->OpenEventByID(Events()[0].eventID).ok());
  EXPECT_EQ(Child<QComboBox>(*removed, "cmbIcons")->currentText(), picture);
  // A missing icon keeps its path in the list but previews the icons folder's "no icon.png", 48
  // pixels square, on the editor's back colour.
  EXPECT_EQ(Child<QLabel>(*removed, "picPreview")->pixmap().toImage(),
            PreviewPicture(cal_.paths().IconsFolder() + "no icon.png", 48, removed->BackColor()).toImage());
}

TEST_F(EventEditorTest, ColourBoxesChooseCustomColours) {
  auto editor = MakeEditor();
  auto* box = Child<QLabel>(*editor, "picHighlightColor");
  // With no colour scripted the dialog is cancelled and the highlight stays transparent.
  test::Click(box, {3, 3});  // cancelled
  EXPECT_TRUE(Child<QRadioButton>(*editor, "optTransparent")->isChecked());
  // The scripted colour answers the next colour dialog.
  dialogs_.ScriptColours({0x3366CC});
  test::Click(box, {3, 3});
  EXPECT_TRUE(Child<QRadioButton>(*editor, "optCustomHighlight")->isChecked());
  ClickButton(*editor, "cmdGetMore");
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  // Get More opens the downloads page that ProductSitePage builds from the settings.
  EXPECT_EQ(fakes_.shell.calls[0].program, ProductSitePage(settings_, "/downloads/downloads.php"));

  test::Type(*editor, "txtSubject", "Bright");
  ClickButton(*editor, "cmdSave");
  ASSERT_EQ(Events().size(), 1u);
  // Stored as foreColor 1, with the chosen 0x3366CC in backColor.
  EXPECT_EQ(Events()[0].foreColor.toInt(), 1);
  EXPECT_EQ(Events()[0].backColor.toInt(), 0x3366CC);
}

// The keywords box takes 50 characters from the keyboard, but keywords
// saved longer (doubled quotes, the command line) are shown and kept whole.
TEST_F(EventEditorTest, LongerKeywordsAreNotCutWhenOpened) {
  // 120 characters, well past the box's typing limit.
  const QString longer = QString(120, u'x');
  const int id = cal_.AddDaily(test::At(2004, 3, 1, 9), longer);
  auto editor = MakeEditor();
  ASSERT_TRUE(editor->OpenEventByID(id).ok());
  EXPECT_EQ(Child<QLineEdit>(*editor, "txtSubject")->text(), longer);
  ClickButton(*editor, "cmdSave");
  // Saving without an edit keeps all 120 characters.
  EXPECT_EQ(Events()[0].description, longer);

  auto quoted = MakeEditor();
  // Fifty double quotes fill the typing limit, and doubling turns them into 100 single quotes when
  // saved.
  test::Type(*quoted, "txtSubject", QString(50, u'"'));
  ClickButton(*quoted, "cmdSave");
  EXPECT_EQ(Events()[1].description, QString(100, u'\''));
}

TEST(HolidayManager, ListsHidesAndShowsHolidays) {
  test::WindowBench bench;
  test::CalendarDb cal;
  // Only holidays added here are left: one with a date rule, and one inserted hidden with details
  // and an icon.
  cal.Run("DELETE FROM tblEvents WHERE type = 'holiday'");
  cal.AddHoliday("Pi Day", "Date~03/14");
  cal.Run(
      "INSERT INTO tblEvents (type, description, \"Time\", Icon, details, showoncalendar) "
      "VALUES ('holiday', 'Arbor Day', 'Day~10~Fri~Apr', 'flower.png', 'Plant a tree.', 0)");
  const auto context = WindowContext{cal.paths(), bench.skin, bench.messages, bench.fakes.services(), bench.dialogs};
  // Opened as of a fixed day; each row's date is its next one counted from that day.
  auto manager = std::make_unique<HolidayManagerWindow>(context, cal.db(), QDate(2026, 3, 15));
  manager->show();
  EXPECT_EQ(manager->windowTitle(), "Holiday Manager");
  auto* list = Child<QTreeView>(*manager, "lstHolidays");
  const auto cell = [&list](int row, int column, int role = Qt::DisplayRole) {
    return list->model()->index(row, column).data(role);
  };
  ASSERT_EQ(list->model()->rowCount(), 2);
  EXPECT_EQ(cell(0, 0).toString(), "Arbor Day");
  EXPECT_EQ(cell(0, 1).toString(), "04/24/2026");
  // Pi Day falls before the given day, so the following year's date is listed.
  EXPECT_EQ(cell(1, 1).toString(), "03/14/2027");
  // The check box shows each row's showoncalendar value.
  EXPECT_EQ(cell(0, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(cell(1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
  // The label shows the current row's details; a row without any reads "No Description".
  EXPECT_EQ(Child<QLabel>(*manager, "lblDesc")->text(), "Plant a tree.");
  list->setCurrentIndex(list->model()->index(1, 0));
  EXPECT_EQ(Child<QLabel>(*manager, "lblDesc")->text(), "No Description");
  EXPECT_TRUE(test::LabelTexts(*manager).contains("(Checked Items will appear on Calendar)"));

  const auto shown = [&cal](const char* name) {
    return cal.db().Scalar("SELECT showoncalendar FROM tblEvents WHERE description = ?", {name})->toBool();
  };
  // Check all changes only the list; Cancel discards it, so the database keeps the hidden value.
  ClickButton(*manager, "cmdCheckAll");
  EXPECT_EQ(cell(0, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
  ClickButton(*manager, "cmdCancel");
  EXPECT_FALSE(shown("Arbor Day"));

  // A new manager reloads the list from the database.
  manager = std::make_unique<HolidayManagerWindow>(context, cal.db(), QDate(2026, 3, 15));
  list = Child<QTreeView>(*manager, "lstHolidays");
  ClickButton(*manager, "cmdUncheckAll");
  // Unchecks every row, then checks the first one again.
  list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
  int changed = 0;
  QObject::connect(manager.get(), &HolidayManagerWindow::HolidaysChanged, [&changed] { ++changed; });
  // Save writes each row's check state and emits HolidaysChanged once.
  ClickButton(*manager, "cmdSave");
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(shown("Arbor Day"));
  EXPECT_FALSE(shown("Pi Day"));
}

}  // namespace
}  // namespace brindale::app
