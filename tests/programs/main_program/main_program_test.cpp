// The staged brindale as a person meets it: on a display of its own, logged
// in by a click through the window system, and started a second time.
#include <QThread>
#include <gtest/gtest.h>

#include "support/desktop_session.h"

namespace brindale {
namespace {

using test::DesktopSession;

class MainProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop.Problem().isEmpty()) GTEST_SKIP() << desktop.Problem().toStdString();
    ASSERT_TRUE(desktop.AddUser(QStringLiteral("ada")));
  }

  DesktopSession desktop;
};

TEST_F(MainProgram, ASecondStartWhileTheMonthViewIsShownEndsAndLeavesOneMonthView) {
  QProcess& first = desktop.StartProgram();
  ASSERT_TRUE(test::LogInByClick(desktop)) << "no month view after clicking Enter";
  // The login window unloads on its own timer after the month view shows.
  for (int i = 0; i < 200 && !desktop.ShownWindows(QStringLiteral("Please Log In")).empty(); ++i) QThread::msleep(50);
  ASSERT_EQ(desktop.ShownWindows(QStringLiteral("Please Log In")).size(), 0u);

  QProcess& second = desktop.StartProgram();
  EXPECT_EQ(DesktopSession::WaitForExit(second), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(desktop.ShownWindows(QStringLiteral("Month View")).size(), 1u);
  EXPECT_EQ(desktop.ShownWindows(QStringLiteral("Please Log In")).size(), 0u);
}

// Logging in plays the login sound and exiting the log-out sound; the
// players of those sounds end with the program, before Qt's own pieces.
TEST_F(MainProgram, EndsWellAfterPlayingItsSoundsEveryTime) {
  for (int run = 0; run < 20; ++run) {
    QProcess& program = desktop.StartProgram();
    ASSERT_TRUE(test::LogInByClick(desktop)) << "run " << run;
    // With the login window still loaded, exit would ask first.
    for (int i = 0; i < 200 && !desktop.ShownWindows(QStringLiteral("Please Log In")).empty(); ++i) QThread::msleep(50);
    // The month view may still be settling on the screen when it first
    // shows; a click it missed is given again.
    for (int click = 0; click < 3 && program.state() == QProcess::Running; ++click) {
      ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Month View"), 20000, program.processId())) << "run " << run;
      test::ClickFrameClose(desktop, QStringLiteral("Month View"));
      program.waitForFinished(5000);
    }
    if (program.state() != QProcess::NotRunning) program.waitForFinished(20000);
    ASSERT_EQ(program.state(), QProcess::NotRunning) << "run " << run << ": it hangs after its end";
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << "run " << run;
    ASSERT_EQ(program.exitCode(), 0) << "run " << run;
  }
}

// The first copy waits at its login window, the second shows its month
// view: a third start brings that month view up and ends.
TEST_F(MainProgram, AThirdStartFindsTheMonthViewOfTheSecondCopy) {
  QProcess& first = desktop.StartProgram();
  ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Please Log In"), 20000, first.processId()));
  QProcess& second = desktop.StartProgram();
  ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Please Log In"), 20000, second.processId()));
  ASSERT_TRUE(test::ClickLoginEnter(desktop, second.processId()));
  ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Month View"), 20000, second.processId()));

  QProcess& third = desktop.StartProgram();
  EXPECT_EQ(DesktopSession::WaitForExit(third), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(second.state(), QProcess::Running);
  EXPECT_TRUE(desktop.WaitForWindow(QStringLiteral("Month View"), 20000, second.processId()));
  EXPECT_EQ(desktop.ShownWindows(QStringLiteral("Month View")).size(), 1u);
}

TEST_F(MainProgram, ASecondStartAtTheLoginWindowStartsNormally) {
  QProcess& first = desktop.StartProgram();
  ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Please Log In")));

  QProcess& second = desktop.StartProgram();
  // Both run and both ask who is there; the second one can log in.
  ASSERT_TRUE(desktop.WaitForWindow(QStringLiteral("Please Log In")));
  const bool bothShown = [&] {
    for (int tries = 0; tries < 200; ++tries) {
      if (desktop.ShownWindows(QStringLiteral("Please Log In")).size() == 2) return true;
      QThread::msleep(50);
    }
    return false;
  }();
  EXPECT_TRUE(bothShown);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(second.state(), QProcess::Running);
}

}  // namespace
}  // namespace brindale
