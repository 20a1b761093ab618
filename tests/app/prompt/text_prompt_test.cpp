/*
 * Tests the skinned text prompt. Its question, caption, colours and button movie come from a skin
 * kept in a temporary folder. Each way of leaving the prompt sets its result and decides whether
 * it hides at once or after the unload timer. AskForText is tested to block until the prompt is
 * answered.
 */
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/prompt/text_prompt_window.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "render/colors.h"
#include "support/peer_support.h"

namespace brindale::app {
namespace {

// Sends only a key press, without a release, straight to the target and synchronously.
void PressKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

class TextPromptTest : public ::testing::Test {
 protected:
  // Members start in declaration order, so dir_ exists before root_ takes its path. The trailing
  // slash lets file names be appended directly. The skin's own movie file is written into that
  // folder, so the buttons can be shown to use it.
  TextPromptTest() : root_(dir_.path() + "/"), skin_(skins::DefaultSkin(root_)) {
    skin_.BackgroundColor = 0x204060;
    skin_.TextColor = 0x00FFFF;
    skin_.ButtonMovie = root_ + "own.swf";
    QFile movie(skin_.ButtonMovie);
    if (movie.open(QIODevice::WriteOnly))
      movie.write(moviebutton::BuiltInButtonStyleText(moviebutton::ButtonKind::Command));
  }
  // Each call builds a new context over the same skin, message boxes and dialogs.
  WindowContext Context() { return {InstallPaths(root_), skin_, messages_, {}, dialogs_}; }

  QTemporaryDir dir_;
  QString root_;
  skins::SkinSettings skin_;
  ScriptedMessageBoxes messages_;
  ScriptedDialogs dialogs_;
};

TEST_F(TextPromptTest, ShowsTheQuestionUnderTheCaptionInTheSkin) {
  TextPromptWindow prompt(Context(), "Please enter a name for this new theme!",
                          QString::fromUtf8("Name your Theme! -- Brindale\u2122"));
  EXPECT_EQ(prompt.Frame()->Caption(), QString::fromUtf8("Name your Theme! -- Brindale\u2122"));
  EXPECT_EQ(prompt.windowTitle(), "Name your Theme! -- Brindale");
  EXPECT_EQ(prompt.QuestionLabel()->text(), "Please enter a name for this new theme!");
  // The skin's text colour 0x00FFFF reaches the question label through SkinColor.
  EXPECT_EQ(prompt.QuestionLabel()->palette().color(QPalette::WindowText), render::SkinColor(0x00FFFF));
  EXPECT_EQ(prompt.BackColor(), 0x204060);
  EXPECT_EQ(prompt.OkButton()->Caption(), "OK");
  EXPECT_EQ(prompt.CancelButton()->Caption(), "Cancel");
  EXPECT_EQ(prompt.OkButton()->Movie(), skin_.ButtonMovie);
  // The button's background is the skin's 0x204060 turned into hex.
  EXPECT_EQ(prompt.OkButton()->BGColor(), render::ColorToHex(0x204060, 0));
}

TEST_F(TextPromptTest, AnswersByHowItWasLeft) {
  // Enter and OK return the typed text; Cancel, Escape and the frame's close return an empty
  // result.
  enum class Leave { Enter, Ok, Cancel, Escape, FrameClose };
  const struct {
    Leave leave;
    const char* result;
    bool atOnce;  // Escape and the close button do not wait for the unload timer
  } rows[] = {
      {Leave::Enter, "Holidays 2026", false},
      {Leave::Ok, "Holidays 2026", false},
      {Leave::Cancel, "", false},
      {Leave::Escape, "", true},
      {Leave::FrameClose, "", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.leave));
    TextPromptWindow prompt(Context(), "Name?", "Name");
    int returnsSeen = 0;
    QObject::connect(prompt.Input(), &QLineEdit::returnPressed, [&returnsSeen] { ++returnsSeen; });
    prompt.show();
    prompt.Input()->setText("Holidays 2026");
    switch (row.leave) {
      case Leave::Enter:
        PressKey(prompt.Input(), Qt::Key_Return);
        break;
      case Leave::Ok:
        prompt.OkButton()->Click();
        break;
      case Leave::Cancel:
        prompt.CancelButton()->Click();
        break;
      case Leave::Escape:
        PressKey(prompt.Input(), Qt::Key_Escape);
        break;
      case Leave::FrameClose:
        emit prompt.Frame()->OnClose();
        break;
    }
    // Straight after leaving, a prompt that waits for the unload timer is still visible, while
    // Escape and close hide it at once.
    EXPECT_EQ(prompt.isVisible(), !row.atOnce);
    EXPECT_TRUE(test::SpinEventsUntil([&prompt] { return !prompt.isVisible(); }));
    EXPECT_EQ(prompt.Result(), row.result);
    EXPECT_EQ(returnsSeen, 0);  // Enter never reaches the text box
    // The text box keeps what was typed even after Cancel, so the answer lies only in Result.
    EXPECT_EQ(prompt.Input()->text(), "Holidays 2026");
  }
}

TEST_F(TextPromptTest, AskForTextWaitsForTheAnswer) {
  // AskForText does not return until answered, so the answer is queued on a zero timer. That timer
  // runs inside the prompt's own event loop and finds the prompt as the active modal widget.
  QTimer::singleShot(0, [] {
    auto* prompt = qobject_cast<TextPromptWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(prompt, nullptr);
    prompt->Input()->setText("Uncle Bob");
    // The keypad Enter key accepts the prompt just as Return does above.
    PressKey(prompt->Input(), Qt::Key_Enter);
  });
  EXPECT_EQ(AskForText(Context(), "Please enter a nick name", "New Address"), "Uncle Bob");
}

}  // namespace
}  // namespace brindale::app
