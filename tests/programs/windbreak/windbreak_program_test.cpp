/*
 * Runs the staged windbreak program as two real processes, with settings that put the install path
 * in a temporary folder and point the browser address at an unused loopback port so that no
 * browser can answer. The first copy must stay running without a tray. The second copy must exit
 * with code 0 while the first keeps running. Creating uip.txt in the install folder must then make
 * the first copy exit normally.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/settings/program_settings.h"
#include "core/windbreak/popup_checks.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

const QString kProgram = QStringLiteral(BRINDALE_STAGE_DIR "/extras/brindalewindbreak");

// The staged stopper as a process, without a tray (offscreen) and without a browser.
TEST(WindbreakProgram, RunsWithoutATrayOnceOnlyAndEndsWhenAnUpdateBegins) {
  QTemporaryDir install;
  // The install path is stored with a trailing slash, and the marker file below is created
  // directly inside that folder.
  ProgramSettings(QStringLiteral("Brindale"))
      .SetText(QLatin1String(settings_keys::kInstallPath), install.path() + u'/');
  ProgramSettings(QLatin1String(windbreak::kSettingsApplication))
      .SetText(QLatin1String(windbreak::kBrowserAddressKey),
               QStringLiteral("127.0.0.1:%1").arg(test::UnusedLoopbackPort()));

  QProcess first;
  first.start(kProgram);
  ASSERT_TRUE(first.waitForStarted(10000));
  // A false return means the process was still running after 1.5 seconds, which is the behaviour
  // wanted here.
  EXPECT_FALSE(first.waitForFinished(1500)) << "it should keep running with no tray and no browser";

  QProcess second;
  second.start(kProgram);
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy should end at once";
  EXPECT_EQ(second.exitCode(), 0);
  // The second copy ending must not take the first copy down with it.
  EXPECT_EQ(first.state(), QProcess::Running);

  // Creating an empty file is enough, because only its presence in the install folder is the
  // signal.
  QFile marker(install.filePath(QStringLiteral("uip.txt")));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  EXPECT_TRUE(first.waitForFinished(5000)) << "the update marker should end it";
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  test::StopPeerProcess(first);
}

}  // namespace
}  // namespace brindale
