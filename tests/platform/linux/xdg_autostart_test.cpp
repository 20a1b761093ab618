/*
 * Checks XdgAutostart in a temporary folder. Add writes a NAME.desktop entry whose Exec line
 * quotes the program, Entry reads the program back, and Remove deletes the entry. One test covers
 * quoting, rewriting, removing twice and a name containing ../. The other covers a link or folder
 * already sitting where the entry goes, and a folder that cannot be written, both reported through
 * the return value and LastError.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/linux/xdg_autostart.h"

namespace brindale::platform {
namespace {

TEST(XdgAutostart, WritesDesktopEntriesThatStartTheProgram) {
  QTemporaryDir dir;
  XdgAutostart autostart(dir.path());
  // A space and double quotes in the path exercise the Exec quoting.
  const QString program = QStringLiteral("/opt/My Apps/brindale \"x\"/extras/tocsin");
  autostart.Add(QStringLiteral("Brindale Tocsin"), program);
  QFile file(dir.filePath(QStringLiteral("Brindale Tocsin.desktop")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\nType=Application\n"));
  // The whole path is wrapped in double quotes, and each inner quote is escaped with a backslash.
  EXPECT_TRUE(text.contains("Exec=\"/opt/My Apps/brindale \\\"x\\\"/extras/tocsin\"\n"));
  // Entry undoes the quoting and returns the path exactly as given.
  EXPECT_EQ(autostart.Entry(QStringLiteral("Brindale Tocsin")), program);

  autostart.Add(QStringLiteral("Brindale Tocsin"), QStringLiteral("/elsewhere/tocsin"));  // rewritten each start
  EXPECT_EQ(autostart.Entry(QStringLiteral("Brindale Tocsin")), QStringLiteral("/elsewhere/tocsin"));
  autostart.Remove(QStringLiteral("Brindale Tocsin"));
  EXPECT_TRUE(autostart.Entry(QStringLiteral("Brindale Tocsin")).isEmpty());
  autostart.Remove(QStringLiteral("Brindale Tocsin"));  // nothing to remove is fine

  autostart.Add(QStringLiteral("../../evil"), QStringLiteral("/bin/true"));  // stays in its folder
  // The entry is still found by the same name, but no file appears two levels up, so the name
  // cannot lead out of the folder.
  EXPECT_EQ(autostart.Entry(QStringLiteral("../../evil")), QStringLiteral("/bin/true"));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../../evil.desktop"))));
}

TEST(XdgAutostart, ALinkOrAFolderInAnEntrysPlaceIsLeftAloneAndReported) {
  QTemporaryDir dir;
  XdgAutostart autostart(dir.path());
  const QString target = dir.filePath(QStringLiteral("thesis.txt"));
  QFile thesis(target);
  ASSERT_TRUE(thesis.open(QIODevice::WriteOnly));
  thesis.write("mine");
  thesis.close();
  ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("Brindale.desktop"))));
  // Add refuses to write through the link, and the file the link points at keeps its "mine" text.
  EXPECT_FALSE(autostart.Add(QStringLiteral("Brindale"), QStringLiteral("/bin/true")));
  EXPECT_TRUE(autostart.LastError().endsWith(QStringLiteral("Brindale.desktop is a link.")));
  ASSERT_TRUE(thesis.open(QIODevice::ReadOnly));
  EXPECT_EQ(thesis.readAll(), "mine");
  EXPECT_TRUE(autostart.Remove(QStringLiteral("Brindale")));  // the link goes, not what it points at
  EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("Brindale.desktop"))).isSymLink());
  EXPECT_TRUE(QFile::exists(target));

  // A folder under the entry's name makes both Add and Remove return false.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Brindale Tocsin.desktop")));
  EXPECT_FALSE(autostart.Add(QStringLiteral("Brindale Tocsin"), QStringLiteral("/bin/true")));
  EXPECT_TRUE(autostart.LastError().endsWith(QStringLiteral("is a folder.")));
  EXPECT_FALSE(autostart.Remove(QStringLiteral("Brindale Tocsin")));

  // Nothing can be created under /proc, so Add fails and leaves a non-empty message.
  XdgAutostart unwritable(QStringLiteral("/proc/brindale-autostart"));
  EXPECT_FALSE(unwritable.Add(QStringLiteral("Brindale"), QStringLiteral("/bin/true")));
  EXPECT_FALSE(unwritable.LastError().isEmpty());
}

}  // namespace
}  // namespace brindale::platform
