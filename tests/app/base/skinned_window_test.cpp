#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/base/scripted_message_boxes.h"
#include "app/base/skinned_window.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/moviebutton/movie_setup.h"
#include "controls/skinfold/skinfold_form.h"
#include "render/colors.h"
#include "support/peer_support.h"

namespace brindale::app {
namespace {

void WriteButtonStyle(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(moviebutton::BuiltInButtonStyleText(moviebutton::ButtonKind::Command));
}

class SkinnedWindowTest : public ::testing::Test {
 protected:
  SkinnedWindowTest() : root_(dir_.path() + "/"), skin_(skins::DefaultSkin(root_)) {
    skin_.BackgroundColor = 0x336699;
    skin_.TextColor = 0x00FFFF;
    skin_.ButtonMovie = root_ + "skin/button/own.swf";
  }
  WindowContext Context() { return {InstallPaths(root_), skin_, messages_, {}}; }

  QTemporaryDir dir_;
  QString root_;
  skins::SkinSettings skin_;
  ScriptedMessageBoxes messages_;
};

TEST(WindowCaption, TitleDropsTheTrademarkSignEverywhere) {
  EXPECT_EQ(SuiteCaption("Journal"), QString::fromUtf8("Journal -- Brindale\u2122 v 2.5"));
  const struct {
    const char* caption;
    const char* title;
  } rows[] = {
      {"Journal -- Brindale\u2122 v 2.5", "Journal -- Brindale v 2.5"},
      {"Brindale\u2122 and Brindale\u2122", "Brindale and Brindale"},
      {"Name your Theme!", "Name your Theme!"},
  };
  for (const auto& row : rows) EXPECT_EQ(WindowTitleOf(QString::fromUtf8(row.caption)), row.title) << row.caption;
}

TEST_F(SkinnedWindowTest, FrameTakesCaptionAndSkinColourAndFillsTheWindow) {
  SkinnedWindow window(Context());
  window.SetCaption(SuiteCaption("Address Book"));
  EXPECT_EQ(window.Frame()->Caption(), QString::fromUtf8("Address Book -- Brindale\u2122 v 2.5"));
  EXPECT_EQ(window.windowTitle(), "Address Book -- Brindale v 2.5");
  EXPECT_EQ(window.BackColor(), 0x336699);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);

  window.resize(500, 320);
  window.show();
  window.resize(640, 400);
  EXPECT_EQ(window.Frame()->geometry(), window.rect());
  const auto* frame = window.Frame();
  EXPECT_EQ(window.Body()->geometry(), QRect(frame->LeftBorderSize(), frame->TopBorderSize(),
                                             640 - frame->LeftBorderSize() - frame->RightBorderSize(),
                                             400 - frame->TopBorderSize() - frame->BottomBorderSize()));
}

TEST_F(SkinnedWindowTest, FrameCloseAndUnloadTimerCloseTheWindow) {
  SkinnedWindow window(Context());
  int closed = 0;
  QObject::connect(&window, &SkinnedWindow::Closed, [&closed] { ++closed; });
  window.show();
  emit window.Frame()->OnClose();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closed, 1);

  window.show();
  window.CloseSoon();
  EXPECT_TRUE(window.isVisible());  // the click that asked ends first
  EXPECT_TRUE(window.ClosingSoon());
  EXPECT_TRUE(test::SpinEventsUntil([&closed] { return closed == 2; }));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SkinnedWindowTest, ButtonsTakeTheHandedSkinsMovieAndTheWindowColour) {
  WriteButtonStyle(skin_.ButtonMovie);
  WriteButtonStyle(moviebutton::DefaultMovie(moviebutton::ButtonKind::Command, root_));
  SkinnedWindow window(Context());
  auto* skinned = window.MakeButton("OK");
  EXPECT_EQ(skinned->Movie(), skin_.ButtonMovie);
  EXPECT_TRUE(skinned->UsesMovieFile());
  EXPECT_EQ(skinned->BGColor(), render::ColorToHex(0x336699, 0));
  EXPECT_EQ(skinned->Caption(), "OK");

  window.SetBackColor(10122061);
  auto* builtIn = window.MakeButton("Exit", ButtonLook::BuiltIn);
  EXPECT_EQ(builtIn->Movie(), moviebutton::DefaultMovie(moviebutton::ButtonKind::Command, root_));
  EXPECT_EQ(builtIn->BGColor(), "4D739A");
}

TEST_F(SkinnedWindowTest, LabelsTakeTheSkinsTextColourAndTheFrameFont) {
  SkinnedWindow window(Context());
  QLabel label;
  window.StyleText(label);
  EXPECT_EQ(label.palette().color(QPalette::WindowText), render::SkinColor(0x00FFFF));
  EXPECT_EQ(label.font().family(), window.Frame()->skin().captionFontName);
  QLabel heading;
  window.StyleHeading(heading);
  EXPECT_EQ(heading.palette().color(QPalette::Window), render::SkinColor(skin_.FrameColor));
  EXPECT_EQ(heading.palette().color(QPalette::WindowText), render::SkinColor(skin_.FrameTextColor));
}

TEST_F(SkinnedWindowTest, MessagesGoThroughTheHandedMessageBoxes) {
  SkinnedWindow window(Context());
  messages_.Script({MessageAnswer::No});
  const Message question{"Sure?", MessageIcon::Question, "Delete?", MessageButtons::YesNo, {}};
  EXPECT_EQ(window.Ask(question), MessageAnswer::No);
  // With the script used up the default button answers.
  EXPECT_EQ(window.Ask(question), MessageAnswer::Yes);
  ASSERT_EQ(messages_.asked().size(), 2);
  EXPECT_EQ(messages_.asked()[0], question);
}

}  // namespace
}  // namespace brindale::app
