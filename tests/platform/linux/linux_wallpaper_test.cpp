/*
 * Runs LinuxWallpaper with PATH set to a temporary folder of identical shell scripts, one per
 * setter program, that append their own name and arguments to a log. This lets each test read back
 * which program was called, and with what, for each XDG_CURRENT_DESKTOP value. SetUp writes the
 * scripts and saves PATH and the desktop variable, and TearDown restores them. Another test makes
 * the scripts fail, or deletes one, and checks that Set returns false and logs under the
 * brindale.wallpaper category. A last test checks how the desktop list is parsed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/linux_wallpaper.h"

using namespace brindale::platform;

namespace {

// Setters that only write down how they were called, the only programs on
// PATH; the
// real desktop is never asked. gsettings says the dark picture is
// writable, xfconf-query lists two monitors' pictures.
const char kSetterScript[] = R"(#!/bin/sh
echo "${0##*/} $*" >> "$SETTER_LOG"
[ -n "$SETTER_FAILS" ] && { echo "cannot do that" >&2; exit 1; }
case "${0##*/} $1" in
  "gsettings writable") echo true ;;
  "xfconf-query -c") [ "$3" = "-l" ] && printf '/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n/backdrop/screen0/monitoreDP-1/workspace0/last-image\n' ;;
esac
exit 0
)";

class LinuxWallpaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"gsettings", "plasma-apply-wallpaperimage", "xfconf-query", "feh"}) {
      QFile script(bin_.filePath(name));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(kSetterScript);
      script.close();
      // Without the owner-execute bit the scripts could not be started, and every setter would
      // count as missing.
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    saved_ = {qgetenv("PATH"), qgetenv("XDG_CURRENT_DESKTOP")};
    // PATH holds only the script folder, so no real setter on the machine is reached.
    qputenv("PATH", bin_.path().toLocal8Bit());
    qputenv("SETTER_LOG", Log().toLocal8Bit());
    // Cleared so that a failure set by one test cannot carry into the next.
    qunsetenv("SETTER_FAILS");
  }
  void TearDown() override {
    qputenv("PATH", saved_.first);
    qputenv("XDG_CURRENT_DESKTOP", saved_.second);
    qunsetenv("SETTER_FAILS");
  }
  QString Log() const { return bin_.filePath("calls.log"); }
  QStringList Calls() const {
    QFile log(Log());
    // A missing log means no setter ran at all, which gives an empty list.
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  QTemporaryDir bin_;
  std::pair<QByteArray, QByteArray> saved_;
};

const QString kPicture = "/home/ann/brindale/users/ann/Wallpaper.bmp";

TEST_F(LinuxWallpaperTest, TheRunningDesktopChoosesTheSetter) {
  const QString uri = "file:///home/ann/brindale/users/ann/Wallpaper.bmp";
  struct Row {
    const char* desktop;
    QStringList calls;
  };
  // Under GNOME the script answers true to writable, so the dark picture is set as well. For XFCE
  // only the last-image keys from the -l listing are set, one per monitor, and image-style is
  // skipped. An empty or unknown desktop falls back to feh.
  const Row rows[] = {
      {"GNOME",
       {"gsettings set org.gnome.desktop.background picture-uri " + uri,
        "gsettings writable org.gnome.desktop.background picture-uri-dark",
        "gsettings set org.gnome.desktop.background picture-uri-dark " + uri}},
      {"ubuntu:GNOME", {"gsettings set org.gnome.desktop.background picture-uri " + uri}},
      {"KDE", {"plasma-apply-wallpaperimage " + kPicture}},
      {"XFCE",
       {"xfconf-query -c xfce4-desktop -l",
        "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitorHDMI-1/workspace0/last-image -s " + kPicture,
        "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitoreDP-1/workspace0/last-image -s " + kPicture}},
      {"LXQt", {"feh --bg-fill " + kPicture}},
      {"", {"feh --bg-fill " + kPicture}},
  };
  for (const Row& row : rows) {
    // Removing the log lets each row see only the calls its own Set made.
    QFile::remove(Log());
    qputenv("XDG_CURRENT_DESKTOP", row.desktop);
    EXPECT_TRUE(LinuxWallpaper().Set(kPicture)) << row.desktop;
    const QStringList calls = Calls();
    // Only the listed calls are compared, so ubuntu:GNOME checks just its first call. value(i)
    // returns an empty string past the end, so a missing call fails instead of reading out of
    // range.
    for (int i = 0; i < row.calls.size(); ++i) EXPECT_EQ(calls.value(i), row.calls[i]) << row.desktop;
  }
}

TEST_F(LinuxWallpaperTest, ASetterThatFailsOrIsMissingIsLoggedAndIgnored) {
  // Static because the handler must be a lambda with no captures to convert to QtMessageHandler,
  // so it cannot capture a local list.
  static QStringList logged;
  logged.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext& where, const QString& text) {
        if (QLatin1String(where.category) == QLatin1String("brindale.wallpaper")) logged << text;
      });
  qputenv("XDG_CURRENT_DESKTOP", "KDE");
  qputenv("SETTER_FAILS", "1");
  // With SETTER_FAILS set, the script writes "cannot do that" to stderr and exits 1. The single
  // log line must name the program and carry that text.
  EXPECT_FALSE(LinuxWallpaper().Set(kPicture));
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].contains("plasma-apply-wallpaperimage")) << logged[0].toStdString();
  EXPECT_TRUE(logged[0].contains("cannot do that")) << logged[0].toStdString();

  QFile::remove(bin_.filePath("feh"));
  // Unity7 is not a known desktop, so feh is chosen, and with feh deleted the start itself fails.
  qputenv("XDG_CURRENT_DESKTOP", "Unity7");
  EXPECT_FALSE(LinuxWallpaper().Set(kPicture));
  ASSERT_EQ(logged.size(), 2);
  EXPECT_TRUE(logged[1].contains("feh")) << logged[1].toStdString();
  qInstallMessageHandler(previous);
}

TEST(WallpaperDesktop, ReadsTheColonSeparatedListWithoutCase) {
  EXPECT_EQ(DesktopFromEnvironment("ubuntu:GNOME"), WallpaperDesktop::Gnome);
  // Each colon-separated item is tried, so the second item, GNOME, matches here.
  EXPECT_EQ(DesktopFromEnvironment("GNOME-Classic:GNOME"), WallpaperDesktop::Gnome);
  EXPECT_EQ(DesktopFromEnvironment("kde"), WallpaperDesktop::Kde);
  EXPECT_EQ(DesktopFromEnvironment("XFCE"), WallpaperDesktop::Xfce);
  EXPECT_EQ(DesktopFromEnvironment("X-Cinnamon"), WallpaperDesktop::Other);
}

}  // namespace
