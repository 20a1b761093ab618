// The staged brindale as a screen reader meets it: the login window, the
// month view, its quick calendar and the event editor walked over the
// desktop's accessibility bus, logging in through the Enter button's own
// action and moving over the days with the keyboard. The walk itself is screen_reader_walk.py, which
// uses the reader's library (pyatspi) as Orca does.
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "support/desktop_session.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

constexpr int kWalkMs = 240000;

TEST(ScreenReader, FindsNamedControlsLogsInAndReadsTheDayTheKeysAreOn) {
  if (!QFile::exists(QStringLiteral("/usr/bin/dbus-run-session")) ||
      !QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/pyatspi")))
    GTEST_SKIP() << "dbus-run-session or python3-pyatspi is missing (scripts/setup.sh installs them)";
  test::DesktopSession desktop;
  if (!desktop.Problem().isEmpty()) GTEST_SKIP() << desktop.Problem().toStdString();
  ASSERT_TRUE(desktop.AddUser(QStringLiteral("ada")));

  QProcess walk;
  walk.setProcessEnvironment(desktop.Environment());
  walk.setProcessChannelMode(QProcess::MergedChannels);
  walk.start(QStringLiteral("dbus-run-session"),
             {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"),
              QStringLiteral(BRINDALE_SOURCE_DIR "/tests/programs/accessibility/screen_reader_walk.py"),
              desktop.InstallRoot()});
  ASSERT_TRUE(walk.waitForStarted(10000));
  const bool ended = walk.waitForFinished(kWalkMs);
  const QString said = QString::fromUtf8(walk.readAll());
  if (!ended) test::StopPeerProcess(walk);
  EXPECT_TRUE(ended) << "the walk did not end:\n" << said.toStdString();
  EXPECT_EQ(walk.exitCode(), 0) << said.toStdString();
}

}  // namespace
}  // namespace brindale
