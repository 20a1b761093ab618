// Every window of the screenshot gallery, opened as the program opens it,
// as a screen reader and a keyboard user meet it: each field, list and box
// has a name to say, and Tab goes the way the window reads. The gallery
// tool does the looking (brindale-shots --check-access) and names each
// window and control at fault.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "support/peer_support.h"

namespace brindale {
namespace {

constexpr int kRunMs = 240000;

TEST(WindowAudit, EveryGalleryWindowNamesItsFieldsAndTabsInReadingOrder) {
  // The screen the gallery's pictures are taken on, without a display.
  QTemporaryDir dir;
  QFile screen(dir.filePath(QStringLiteral("screen.json")));
  ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
  screen.write(R"({"screens": [{"name": "audit", "x": 0, "y": 0, "width": 1024, "height": 768,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screen.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen.fileName());
  for (const char* scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
    env.remove(QString::fromLatin1(scaling));

  QProcess shots;
  shots.setProcessEnvironment(env);
  shots.setProcessChannelMode(QProcess::MergedChannels);
  shots.start(QStringLiteral(BRINDALE_TOOLS_DIR "/brindale-shots"),
              {QStringLiteral("--check-access"), QStringLiteral("--settle"), QStringLiteral("50")});
  ASSERT_TRUE(shots.waitForStarted(10000));
  const bool ended = shots.waitForFinished(kRunMs);
  const QString said = QString::fromUtf8(shots.readAll());
  if (!ended) test::StopPeerProcess(shots);
  ASSERT_TRUE(ended) << said.toStdString();
  EXPECT_EQ(shots.exitCode(), 0) << said.toStdString();
}

}  // namespace
}  // namespace brindale
