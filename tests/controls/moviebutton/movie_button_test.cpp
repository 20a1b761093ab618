/*
 * Tests the movie button: parsing of its style files and style colours, how mouse and key input
 * become the "click" FSCommand, how it takes its look from a style file or falls back to the
 * built-in one, its caption variable, and the setup helpers that choose a file by kind and skin.
 * Style files are written into a temporary directory with WriteFile. The fixture records the name
 * of every FSCommand in commands, so each test compares that list.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "core/skins/skin_settings.h"
#include "render/colors.h"

using namespace brindale::moviebutton;

namespace {

// Writes bytes to name inside dir and returns the full path. Missing parent folders are made
// first, so nested names such as skin/button/mine.swf work.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

TEST(ButtonStyleFile, BuiltInStylesAreValidFiles) {
  for (ButtonKind kind : {ButtonKind::Command, ButtonKind::LeftArrow, ButtonKind::RightArrow})
    EXPECT_TRUE(ParseButtonStyle(BuiltInButtonStyleText(kind)).has_value());
  EXPECT_EQ(BuiltInButtonStyle(ButtonKind::LeftArrow).glyph, ButtonGlyph::Left);
  EXPECT_EQ(BuiltInButtonStyle(ButtonKind::RightArrow).glyph, ButtonGlyph::Right);
  EXPECT_EQ(BuiltInButtonStyle(ButtonKind::Command).glyph, ButtonGlyph::Caption);
}

TEST(ButtonStyleFile, WhatIsNotAStyleGivesNothing) {
  // Each entry must be refused as a whole: a missing header, an unknown shape, a colour word
  // without its number, a non-colour, a zero font size or a line without '='.
  const char* bad[] = {
      "",
      "FWS\x06 a real movie",
      "shape = pill\n",                                      // no header
      "BrindaleButtonStyle 1\nshape = hexagon\n",            // unknown shape
      "BrindaleButtonStyle 1\nface = background lighter\n",  // number missing
      "BrindaleButtonStyle 1\ntext = #12345\n",              // no colour
      "BrindaleButtonStyle 1\nfont_size = 0\n",
      "BrindaleButtonStyle 1\njust words\n",
  };
  for (const char* content : bad) EXPECT_FALSE(ParseButtonStyle(content).has_value()) << content;

  // A valid file may mix CRLF and LF endings, hold '#' comment lines and unknown keys, and spell
  // booleans as False.
  const auto style = ParseButtonStyle(
      "BrindaleButtonStyle 1\n# comment\r\nshape = pill\r\nface = #102030\nsparkle = lots\nbold = False\n");
  ASSERT_TRUE(style.has_value());  // unknown keys are skipped
  EXPECT_EQ(style->shape, ButtonShape::Pill);
  EXPECT_FALSE(style->bold);
  // States a style leaves out look like the normal face.
  EXPECT_EQ(style->hoverFace.top.Resolve(Qt::black), QColor("#102030"));
}

TEST(ButtonStyleFile, ColoursFollowTheBackground) {
  // Resolve is given the window colour, so "background" and its lighter or darker forms follow
  // whatever background the button sits on. Here the expected values are that grey put through
  // QColor's lighter(150) and darker(200).
  const QColor window(100, 100, 100);
  const struct {
    const char* text;
    QColor expected;
  } cases[] = {
      {"background", window},
      {"background lighter 150", window.lighter(150)},
      {"background darker 200", window.darker(200)},
      {"#336699", QColor("#336699")},
      {"white alpha 128", QColor(255, 255, 255, 128)},
  };
  for (const auto& c : cases) {
    const auto colour = ParseStyleColor(c.text);
    ASSERT_TRUE(colour.has_value()) << c.text;
    EXPECT_EQ(colour->Resolve(window), c.expected) << c.text;
  }
  // An alpha above 255 and an unknown adjustment word are both refused rather than clamped or
  // ignored.
  EXPECT_FALSE(ParseStyleColor("background alpha 300").has_value());
  EXPECT_FALSE(ParseStyleColor("background brighter 10").has_value());
}

class MovieButtonTest : public ::testing::Test {
 protected:
  void SendMouse(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
  }
  void SendKey(QWidget* to, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
  void SetUp() override {
    button.resize(90, 28);
    QObject::connect(&button, &MovieButton::FSCommand, [this](const QString& c, const QString&) { commands << c; });
  }
  QTemporaryDir dir;
  MovieButton button;
  QStringList commands;
};

TEST_F(MovieButtonTest, ReportsClicksAsTheClickCommand) {
  SendMouse(QEvent::MouseButtonPress, {10, 10});
  SendMouse(QEvent::MouseButtonRelease, {10, 10});
  SendMouse(QEvent::MouseButtonPress, {10, 10});
  SendMouse(QEvent::MouseButtonRelease, {200, 10});  // released outside: no click
  // Return clicks the focused button and A does not, so the list holds exactly two clicks.
  SendKey(&button, Qt::Key_Return);
  SendKey(&button, Qt::Key_A);
  EXPECT_EQ(commands, QStringList({"click", "click"}));
  button.setEnabled(false);
  SendMouse(QEvent::MouseButtonPress, {10, 10});
  SendMouse(QEvent::MouseButtonRelease, {10, 10});
  EXPECT_EQ(commands.size(), 2);
}

TEST_F(MovieButtonTest, EnterInTheInputFieldClicks) {
  QLineEdit input;
  // ClickOnEnter ties the line edit to the button, so Enter there sends the button's click while
  // other keys stay with the edit.
  ClickOnEnter(&input, &button);
  SendKey(&input, Qt::Key_Enter);
  SendKey(&input, Qt::Key_B);
  EXPECT_EQ(commands, QStringList({"click"}));
}

TEST_F(MovieButtonTest, TakesItsLookFromTheStyleFileOrFallsBack) {
  // Style text saved under a movie name: because it parses, the button uses it as its look, and
  // the flat unbordered red face fills the corner pixel.
  const QString flat = WriteFile(dir, "flat.swf",
                                 "BrindaleButtonStyle 1\nshape = rectangle\nface = #ff0000\n"
                                 "border_width = 0\ngloss = False\n");
  button.SetBGColor("00FF00");
  button.SetVariable("btncaption", "");
  button.SetMovie(flat);
  EXPECT_TRUE(button.UsesMovieFile());
  EXPECT_EQ(button.grab().toImage().pixelColor(2, 2), QColor(Qt::red));

  // A compressed movie, a missing file and an empty path all fall back to the built-in look, while
  // Movie still returns the path exactly as given.
  for (const QString& unusable :
       {WriteFile(dir, "old.swf", "CWS\x08 compressed movie"), dir.filePath("gone.swf"), QString()}) {
    button.SetMovie(unusable);
    EXPECT_FALSE(button.UsesMovieFile());
    EXPECT_EQ(button.Movie(), unusable);
    // The built-in look: rounded, so the corner shows the background.
    EXPECT_EQ(button.grab().toImage().pixelColor(0, 0), QColor(Qt::green));
  }
}

TEST_F(MovieButtonTest, CaptionComesFromTheMovieVariable) {
  button.SetVariable("btncaption", "Save");
  button.SetVariable("other", "Nope");
  EXPECT_EQ(button.Caption(), "Save");
  // Variable names match without regard to case, and names other than btncaption are not kept.
  EXPECT_EQ(button.GetVariable("BTNCAPTION"), "Save");
  EXPECT_EQ(button.GetVariable("other"), "");
}

TEST(MovieSetup, ChoosesTheFileByTheRules) {
  QTemporaryDir dir;
  const QString install = dir.path() + "/";
  const QString mine = WriteFile(dir, "skin/button/mine.swf", BuiltInButtonStyleText(ButtonKind::Command));
  const QString skinLeft = WriteFile(dir, "skin/larrow/blue.swf", BuiltInButtonStyleText(ButtonKind::LeftArrow));
  brindale::skins::SkinSettings skin;
  skin.ButtonMovie = "";
  skin.LeftArrowMovie = skinLeft;
  skin.RightArrowMovie = install + "skin/rarrow/missing.swf";
  // ChooseMovie takes the given path if the file exists, then the skin's path for that kind if it
  // exists, and otherwise install plus skin/<kind folder>/default.swf. That default is returned
  // even though the file was never written.
  EXPECT_EQ(ChooseMovie(ButtonKind::Command, mine, skin, install), mine);
  EXPECT_EQ(ChooseMovie(ButtonKind::Command, install + "nope.swf", skin, install), install + "skin/button/default.swf");
  EXPECT_EQ(ChooseMovie(ButtonKind::Command, "", skin, install), install + "skin/button/default.swf");
  EXPECT_EQ(ChooseMovie(ButtonKind::LeftArrow, "", skin, install), skinLeft);
  EXPECT_EQ(ChooseMovie(ButtonKind::RightArrow, "", skin, install), install + "skin/rarrow/default.swf");
}

TEST(MovieSetup, ArrowsShowTheirSignsInTheSkinColour) {
  brindale::skins::SkinSettings skin;
  // 10122061 is 0x9A734D with red in the low byte, so the left arrow's colour text comes out as
  // 4D739A. The right arrow is given 112233 explicitly, which wins over the skin.
  skin.BackgroundColor = 10122061;
  MovieButton left, right, command;
  SetupLeftArrowMovie(left, skin);
  SetupRightArrowMovie(right, skin, "112233");
  SetupButtonMovie(command, skin, "Apply Changes");
  EXPECT_EQ(left.Caption(), "<");
  EXPECT_EQ(left.Kind(), ButtonKind::LeftArrow);
  EXPECT_EQ(left.BGColor(), "4D739A");
  EXPECT_EQ(right.Caption(), ">");
  EXPECT_EQ(right.BGColor(), "112233");
  EXPECT_EQ(command.Caption(), "Apply Changes");
}

}  // namespace
