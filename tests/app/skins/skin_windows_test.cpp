/*
 * Drives the skin editor, the picture browser and the font selector as live widgets, finding their
 * children by object name and answering their colour, text, file and message prompts from scripts
 * on the bench. Each window is built from the fixture, which lays out an install folder holding
 * two border pictures and hands the editor a session that stores skins under the user's locations.
 * Edits stay on the window until Apply or OK, then land in bench.skin or in the month's skin file.
 * Key events are sent straight to a widget, so typing needs no focus and no shown window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSlider>
#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

#include "app/skins/colour_swatch.h"
#include "app/skins/skin_font_window.h"
#include "app/skins/skin_picture_window.h"
#include "app/skins/skin_window.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_file.h"
#include "support/peer_support.h"
#include "support/skin_session.h"
#include "support/window_testing.h"

namespace brindale::app {
namespace {

using test::Child;
using test::ClickButton;
using test::CurrentText;
using test::PickRow;
using test::RowCount;
using test::RowText;

// Delivers one key press synchronously. The text argument carries the character a line edit
// inserts, and it stays empty for keys such as Delete.
void Press(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

// Sends one press per character, using the character's code as the key, so the target's text
// handling runs after each character just as it would for a user typing.
void Type(QWidget* target, const QString& text) {
  for (QChar c : text) Press(target, c.unicode(), c);
}

class SkinWindowsTest : public ::testing::Test {
 protected:
  // Writes two 20x10 pictures into skin/border so the picture browser has more than one file to
  // list. The border test expects default.png to be selected at first.
  SkinWindowsTest() {
    where = {bench.install.root(), "ann"};
    QDir().mkpath(bench.install.root() + "skin/border");
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const char* name : {"default.png", "leaves.png"}) picture.save(bench.install.root() + "skin/border/" + name);
  }
  // Each call overwrites stored with the given frequency before building the setup. The setup
  // holds a session storing into the user's locations, a status callback that always returns Ok,
  // the program settings, the 1024 layout and two font names.
  SkinWindowSetup Setup(const QString& frequency = "default") {
    stored = frequency;
    return {{test::SessionStoringIn(where, bench.skin, stored), [] { return Status::Ok(); }},
            settings,
            skins::LayoutClass::k1024,
            {"Book Antiqua", "Lato"}};
  }
  // Apply and OK close their windows through the event loop, so this spins for up to 2000 ms until
  // the window hides and fails the test if it never does.
  void Closed(QWidget& window) {
    EXPECT_TRUE(test::SpinEventsUntil([&] { return !window.isVisible(); }, 2000));
  }

  test::WindowBench bench;
  ProgramSettings settings;
  skins::SkinLocations where;
  QString stored;
};

TEST_F(SkinWindowsTest, EditorShowsItsListsAndRefusesInvisibleTextThenApplies) {
  SkinWindow window(bench.Context(), Setup());
  window.show();
  EXPECT_EQ(window.windowTitle(), "Skin Options -- Brindale v 2.5");
  auto* frequency = Child<QComboBox>(window, "lstFreq");
  // The frequency list offers four choices, and the default frequency shows as the per-month
  // choice.
  EXPECT_EQ(frequency->count(), 4);
  EXPECT_EQ(frequency->currentText(), "Use different theme for each month");
  const QStringList labels = test::LabelTexts(window);
  for (const char* text : {"Theme Frequency:", "Available Themes:", "Customize Colors:", "Customize Graphics:",
                           "Text Color", "Normal Day", "Event Text Color"})
    EXPECT_TRUE(labels.contains(text)) << text;
  EXPECT_EQ(test::Caption(window, "cmdPicture6"), "Month Picture");
  EXPECT_EQ(test::Caption(window, "cmdDayViewFont"), "Day View Font");

  // Program colours show first; the month view's replace them.
  auto* normalDay = Child<ColourSwatch>(window, "picDay");
  // The month-view swatches stay hidden until optColor1 is checked, and checking it hides the
  // program's text colour swatch. Checking optColor0 brings the program colours back for the steps
  // that follow.
  EXPECT_FALSE(normalDay->isVisible());
  Child<QRadioButton>(window, "optColor1")->setChecked(true);
  EXPECT_TRUE(normalDay->isVisible());
  EXPECT_FALSE(Child<ColourSwatch>(window, "picTextColor")->isVisible());
  Child<QRadioButton>(window, "optColor0")->setChecked(true);

  // White background under white text is refused; a cancelled dialog changes nothing.
  bench.dialogs.ScriptColours({16777215, std::nullopt, 255});
  emit Child<ColourSwatch>(window, "picBackColor")->Clicked();
  EXPECT_EQ(bench.messages.asked().back().text,
            "To prevent text from becoming invisible, your text color and background color cannot be the same.");
  emit Child<ColourSwatch>(window, "picBackColor")->Clicked();
  EXPECT_EQ(Child<ColourSwatch>(window, "picBackColor")->Colour(), 10122061);
  emit Child<ColourSwatch>(window, "picBackColor")->Clicked();
  EXPECT_EQ(Child<ColourSwatch>(window, "picBackColor")->Colour(), 255);
  // The swatch and the window already show 255, while bench.skin keeps its old background until
  // Apply is clicked.
  EXPECT_EQ(window.BackColor(), 255);  // the window shows it before it is applied
  EXPECT_EQ(bench.skin.BackgroundColor, 10122061);

  int applied = 0;
  QObject::connect(&window, &SkinWindow::SkinChanged, [&] { ++applied; });
  // Apply emits SkinChanged exactly once and closes the window. It also writes the March 2024
  // month skin file, which, read back, holds the colour that had only been on the swatch.
  ClickButton(window, "cmdApplyChanges");
  Closed(window);
  EXPECT_EQ(applied, 1);
  skins::SkinSettings written;
  ASSERT_TRUE(skins::ReadSkinFile(where.MonthSkinFile(QDate(2024, 3, 1)), where.installFolder, written).ok());
  EXPECT_EQ(written.BackgroundColor, 255);
}

TEST_F(SkinWindowsTest, ThemesListSavesAndDeletesWithTheDeleteKey) {
  SkinWindow window(bench.Context(), Setup());
  window.show();
  auto* themes = Child<QListView>(window, "lstThemes");
  // The shipped theme count is read first, so the checks hold however many themes the install
  // lists.
  const int shipped = RowCount(*themes);
  // This scripted text answers the name prompt that Save Theme raises.
  bench.dialogs.ScriptTexts({"Mine"});
  ClickButton(window, "cmdSaveTheme");
  EXPECT_EQ(RowCount(*themes), shipped + 1);
  PickRow(*themes, "Mine");
  // Yes answers the "Delete Theme?" prompt that the Delete key raises for the picked row, after
  // which the row count is back to the shipped number.
  bench.messages.Script({MessageAnswer::Yes});
  Press(themes, Qt::Key_Delete);
  EXPECT_EQ(bench.messages.asked().back().title, "Delete Theme?");
  EXPECT_EQ(RowCount(*themes), shipped);
}

TEST_F(SkinWindowsTest, PictureBrowserSavesTheChosenFileOrTheBackground) {
  // The last argument picks what the browser edits: 5 lists skin/border and saves into
  // BorderPicture, while 6 edits the background picture, its visibility and its stretching.
  SkinPictureWindow border(bench.Context(), settings, bench.skin, 5);
  EXPECT_EQ(border.windowTitle(), "Skin Browser -- Brindale v 2.5");
  auto* files = Child<QListView>(border, "lstFiles");
  ASSERT_GT(RowCount(*files), 1);
  EXPECT_EQ(CurrentText(*files), "default.png");
  EXPECT_FALSE(Child<QLabel>(border, "picPreview")->pixmap().isNull());
  // Picking the last row gives a file other than the preselected one. OK stores its full path
  // under skin/border.
  PickRow(*files, RowCount(*files) - 1);
  const QString chosen = CurrentText(*files);
  ClickButton(border, "cmdOK");
  EXPECT_EQ(bench.skin.BorderPicture, bench.install.root() + "skin/border/" + chosen);

  SkinPictureWindow background(bench.Context(), settings, bench.skin, 6);
  EXPECT_EQ(Child<QLabel>(background, "lblPicFile")->text(), "None Selected...");
  EXPECT_EQ(Child<QLabel>(background, "lblVis")->text(), "Background Visbility Level (45%)");
  bench.dialogs.ScriptFiles({"/pics/sea.png"});
  ClickButton(background, "cmdChoose");
  // The file dialog is asked with a pipe-separated filter of image extensions.
  EXPECT_EQ(bench.dialogs.asked().last().file.filter,
            "Image Files|*.jpg;*.bmp;*.gif;*.png;*.tiff;*.wmf;*.ico;*.jpeg;*.emf");
  // The slider's value reaches BackgroundVisibility unscaled, and unchecking stretch clears
  // StretchBackground.
  Child<QSlider>(background, "ctVisibility")->setValue(255);
  Child<QCheckBox>(background, "chkStretch")->setChecked(false);
  ClickButton(background, "cmdOK");
  EXPECT_EQ(bench.skin.BackgroundPicture, "/pics/sea.png");
  EXPECT_EQ(bench.skin.BackgroundVisibility, 255);
  EXPECT_FALSE(bench.skin.StretchBackground);
}

TEST_F(SkinWindowsTest, FontSelectorShowsTheLayoutsSizeAndAppliesIt) {
  SkinWindowSetup setup = Setup();
  SkinFontWindow window(bench.Context(), setup.editor.session, skins::SkinFontKind::Month, skins::LayoutClass::k1024,
                        {"Book Antiqua", "Lato"}, true);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Select Font -- Brindale v 2.5");
  // For the Month font under the 1024 layout, the size box opens at 32 and the size list holds 68
  // entries.
  EXPECT_EQ(Child<QLineEdit>(window, "txtSize")->text(), "32");
  EXPECT_EQ(window.Form().name, "Book Antiqua");
  auto* fonts = Child<QListView>(window, "lstFonts");
  EXPECT_TRUE(RowText(*fonts, 0).startsWith("Book Antiqua (drawn with "));
  auto* sizes = Child<QListView>(window, "lstSizes");
  EXPECT_EQ(RowCount(*sizes), 68);
  EXPECT_EQ(CurrentText(*sizes), "32");
  // Typing 0 after the existing 32 gives 320, which is not in the size list, so Form keeps 32.
  // Clearing the box and typing 40 selects the list's 40 row.
  Type(Child<QLineEdit>(window, "txtSize"), "0");  // "320" is no size: the list keeps 32
  EXPECT_EQ(window.Form().size, 32);
  Child<QLineEdit>(window, "txtSize")->clear();
  Type(Child<QLineEdit>(window, "txtSize"), "40");
  EXPECT_EQ(window.Form().size, 40);
  EXPECT_EQ(CurrentText(*sizes), "40");
  PickRow(*fonts, 1);
  Child<QCheckBox>(window, "chkBold")->setChecked(true);
  ClickButton(window, "cmdApply");
  Closed(window);
  // The second font row is Lato. The 40 chosen for this layout is stored as 60 in MonthFontSize,
  // so the stored size differs from the one shown.
  EXPECT_EQ(bench.skin.MonthFontName, "Lato");
  EXPECT_EQ(bench.skin.MonthFontSize, 60);
  EXPECT_TRUE(bench.skin.MonthFontBold);
}

}  // namespace
}  // namespace brindale::app
