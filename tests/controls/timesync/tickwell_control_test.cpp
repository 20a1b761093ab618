/*
 * Checks the sync control's status square and its mouse handling. The first test runs one sync
 * against a local time server and one against an unused port, sampling the square's pixel colour
 * at each stage. The second test feeds synthetic mouse events and counts the emitted signals. Both
 * drive the control through a fake system clock, so syncing never touches the real one.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <functional>

#include "controls/timesync/tickwell_control.h"
#include "support/fake_platform.h"
#include "support/peer_support.h"
#include "support/time_peer.h"

namespace brindale::controls {
namespace {

using timesync::SyncStatus;

// The colour of the status square where the letter never reaches.
QColor SquareColour(TickwellControl& control) { return control.grab().toImage().pixelColor(6, 6); }

// The bound only keeps a broken build from hanging.
bool RunUntil(const std::function<bool()>& done) { return test::SpinEventsUntil(done, 60000); }

TEST(TickwellControl, TheStatusSquareIsBlueThenGreenOrRedThenBlack) {
  test::XinetdTimeServer real;
  ASSERT_TRUE(real.Running()) << real.Failure().toStdString();
  test::FakeSystemClock clock;
  TickwellControl control(clock);
  control.Sync().SetTimeServer("127.0.0.1");
  control.Sync().SetUseBackupServer(false);
  control.Sync().SetStatusResetInterval(100);
  // Before any sync has run, the square is black.
  EXPECT_EQ(SquareColour(control), QColor(0, 0, 0));

  // Each row pairs a port with the colour expected once the sync ends: the running server gives
  // green, and a port with nothing listening gives red.
  const std::pair<quint16, QColor> rows[] = {
      {real.Port(), QColor(0, 192, 0)},
      {test::UnusedLoopbackPort(), QColor(192, 0, 0)},
  };
  for (const auto& [port, result] : rows) {
    control.Sync().SetTimeServerPort(port);
    QColor shownResult;
    // The result colour has to be sampled inside the StatusChanged handler, because the short
    // reset interval set above turns the square black again soon after Succeeded or Failed.
    const auto watch = QObject::connect(&control.Sync(), &timesync::Tickwell::StatusChanged, [&](SyncStatus s) {
      if (s == SyncStatus::Succeeded || s == SyncStatus::Failed) shownResult = SquareColour(control);
    });
    control.DoSync();
    // DoSync has already painted the square blue by the time it returns, before any answer
    // arrives.
    EXPECT_EQ(SquareColour(control), QColor(0, 0, 192));
    // Waits for both conditions, so that the next row does not start while the square is still
    // being reset.
    RunUntil([&] { return shownResult.isValid() && control.Sync().Status() == SyncStatus::Idle; });
    // The lambda captures this iteration's shownResult by reference, so it must be disconnected
    // before that variable goes out of scope.
    QObject::disconnect(watch);
    EXPECT_EQ(shownResult, result);
    EXPECT_EQ(SquareColour(control), QColor(0, 0, 0));
  }
}

// Builds a left-button mouse event at a widget-local point, with its global position mapped from
// it, and delivers it synchronously with sendEvent.
void Send(QWidget& widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers shift = Qt::NoModifier) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, shift);
  QCoreApplication::sendEvent(&widget, &event);
}

TEST(TickwellControl, KeepsItsSizeAndReportsClicks) {
  test::FakeSystemClock clock;
  TickwellControl control(clock);
  control.resize(100, 60);
  // The requested 100 by 60 size is ignored, and the control stays a kSide square.
  EXPECT_EQ(control.size(), QSize(TickwellControl::kSide, TickwellControl::kSide));

  int clicks = 0, doubleClicks = 0;
  Qt::KeyboardModifiers downShift;
  QPoint downAt;
  QObject::connect(&control, &TickwellControl::Click, [&] { ++clicks; });
  QObject::connect(&control, &TickwellControl::DblClick, [&] { ++doubleClicks; });
  QObject::connect(&control, &TickwellControl::MouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers shift, QPoint at) {
    downShift = shift;
    downAt = at;
  });
  Send(control, QEvent::MouseButtonPress, {3, 4}, Qt::ShiftModifier);
  Send(control, QEvent::MouseButtonRelease, {3, 4}, Qt::ShiftModifier);
  Send(control, QEvent::MouseButtonRelease, {40, 4});  // let go outside: no click
  // A double-click raises DblClick on its own and adds no Click, so the click count stays at the
  // one from the press and release at (3, 4).
  Send(control, QEvent::MouseButtonDblClick, {5, 5});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubleClicks, 1);
  // MouseDown passes on the modifiers and the widget-local point of the press.
  EXPECT_EQ(downShift, Qt::ShiftModifier);
  EXPECT_EQ(downAt, QPoint(3, 4));
}

}  // namespace
}  // namespace brindale::controls
