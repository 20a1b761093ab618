/*
 * Checks that a delayed progress reporter calls its factory for the real window only when the work
 * outlasts the delay. The real window then receives the calls it missed. RecordingProgress logs
 * every call as a line of text, so the test can compare the exact sequence the window received.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "app/monthview/delayed_progress.h"

namespace brindale::app {
namespace {

struct RecordingProgress final : render::ProgressReporter {
  void Open(const QString& s) override { calls << "open " + s; }
  void SetStatus(const QString& s) override { calls << "status " + s; }
  void SetPercent(double p) override { calls << "percent " + QString::number(p); }
  void SetBarTwips(int t) override { calls << "twips " + QString::number(t); }
  void Close() override { calls << "close"; }
  QStringList calls;
};

TEST(DelayedProgress, TheWindowOpensOnlyForWorkPastTheDelayWithWhatWasReported) {
  RecordingProgress window;
  int made = 0;
  DelayedProgress quick([&]() -> render::ProgressReporter* { return ++made, &window; }, 60 * 60 * 1000);
  quick.Open("Initializing Month's Graphics...");
  quick.SetPercent(40);
  quick.Close();
  EXPECT_EQ(made, 0);

  // A zero delay has already passed at Open, so the factory runs once. The window is opened with
  // the title, starts at percent 0, and then gets the later 80 and the close.
  DelayedProgress slow([&]() -> render::ProgressReporter* { return ++made, &window; }, 0);
  slow.Open("Initializing Month's Graphics...");
  slow.SetPercent(80);
  slow.Close();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(window.calls, QStringList({"open Initializing Month's Graphics...", "percent 0", "percent 80", "close"}));
  EXPECT_FALSE(slow.Shown());
}

}  // namespace
}  // namespace brindale::app
