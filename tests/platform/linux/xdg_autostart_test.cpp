#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/linux/xdg_autostart.h"

namespace brindale::platform {
namespace {

TEST(XdgAutostart, WritesDesktopEntriesThatStartTheProgram) {
  QTemporaryDir dir;
  XdgAutostart autostart(dir.path());
  const QString program = QStringLiteral("/opt/My Apps/brindale \"x\"/extras/tocsin");
  autostart.Add(QStringLiteral("Brindale Tocsin"), program);
  QFile file(dir.filePath(QStringLiteral("Brindale Tocsin.desktop")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
  EXPECT_TRUE(text.contains("Exec=\"/opt/My Apps/brindale \\\"x\\\"/extras/tocsin\"\n"));
  EXPECT_EQ(autostart.Entry(QStringLiteral("Brindale Tocsin")), program);

  autostart.Add(QStringLiteral("Brindale Tocsin"), QStringLiteral("/elsewhere/tocsin"));  // rewritten each start
  EXPECT_EQ(autostart.Entry(QStringLiteral("Brindale Tocsin")), QStringLiteral("/elsewhere/tocsin"));
  autostart.Remove(QStringLiteral("Brindale Tocsin"));
  EXPECT_TRUE(autostart.Entry(QStringLiteral("Brindale Tocsin")).isEmpty());
  autostart.Remove(QStringLiteral("Brindale Tocsin"));  // nothing to remove is fine

  autostart.Add(QStringLiteral("../../evil"), QStringLiteral("/bin/true"));  // stays in its folder
  EXPECT_EQ(autostart.Entry(QStringLiteral("../../evil")), QStringLiteral("/bin/true"));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../../evil.desktop"))));
}

}  // namespace
}  // namespace brindale::platform
