/*
 * Sets the desktop background by running the current desktop's own command-line setter, picked
 * from XDG_CURRENT_DESKTOP, with feh for any other desktop. Every setter goes through Run, which
 * starts the program with no shell and an empty standard input, waits a bounded time, and gives
 * its standard output only on a normal exit with status zero. GNOME and Xfce take more than one
 * call: GNOME may have a second key for dark style, and Xfce keeps one property per monitor and
 * workspace.
 */
#include "platform/linux/linux_wallpaper.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QUrl>
#include <optional>

namespace brindale::platform {
namespace {

Q_LOGGING_CATEGORY(lcWallpaper, "brindale.wallpaper")

constexpr int kSetterMilliseconds = 10000;

const QString kGnomeSchema = QStringLiteral("org.gnome.desktop.background");
const QString kXfceChannel = QStringLiteral("xfce4-desktop");

struct SetterCall {
  QString program;
  QStringList args;
};

enum class Failure { Logged, Expected };

// Runs the setter and gives its standard output; nothing when it could not
// be started, ran too long or failed (each logged, a failing exit status
// only when not expected).
std::optional<QByteArray> Run(const SetterCall& call, Failure failure = Failure::Logged) {
  QProcess process;
  // With standard input on the null device, a setter that asks for input reads end-of-file instead
  // of waiting out the timeout.
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(call.program, call.args);
  if (!process.waitForStarted(kSetterMilliseconds)) {
    qCWarning(lcWallpaper) << "cannot run" << call.program << ":" << process.errorString();
    return std::nullopt;
  }
  if (!process.waitForFinished(kSetterMilliseconds)) {
    // The process is killed and reaped before the QProcess goes out of scope.
    process.kill();
    process.waitForFinished();
    qCWarning(lcWallpaper) << call.program << "did not finish in time";
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    // For probes whose non-zero exit is an answer rather than an error: no warning is logged.
    if (failure == Failure::Expected) return std::nullopt;
    qCWarning(lcWallpaper) << call.program << call.args << "failed with status" << process.exitCode() << ":"
                           << QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

bool SetGnome(const QString& picture) {
  const QString uri = QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded);
  if (!Run({QStringLiteral("gsettings"), {QStringLiteral("set"), kGnomeSchema, QStringLiteral("picture-uri"), uri}}))
    return false;
  // GNOME 42 and later show this one in dark style; older ones lack the key.
  const auto dark =
      Run({QStringLiteral("gsettings"), {QStringLiteral("writable"), kGnomeSchema, QStringLiteral("picture-uri-dark")}},
          Failure::Expected);
  // The dark key is set only when the probe prints true; a failed probe or false leaves the result
  // resting on the light key alone. A failure to set the dark key makes the whole call false.
  if (dark && dark->trimmed() == "true")
    return Run({QStringLiteral("gsettings"),
                {QStringLiteral("set"), kGnomeSchema, QStringLiteral("picture-uri-dark"), uri}})
        .has_value();
  return true;
}

// Xfce keeps one picture per monitor and workspace: every "last-image"
// property there is gets the picture, or the first monitor's when none is.
bool SetXfce(const QString& picture) {
  const QString program = QStringLiteral("xfconf-query");
  // The listing prints one property path per line; only the lines ending in /last-image are kept.
  const auto listed = Run({program, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-l")}});
  if (!listed) return false;
  QStringList properties;
  for (const QByteArray& line : listed->split('\n'))
    if (line.trimmed().endsWith("/last-image")) properties << QString::fromLocal8Bit(line.trimmed());
  if (properties.isEmpty())
    return Run({program,
                {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"),
                 QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"), QStringLiteral("-n"),
                 QStringLiteral("-t"), QStringLiteral("string"), QStringLiteral("-s"), picture}})
        .has_value();
  // Run comes before && so every property is tried even after one fails; the result is true only
  // when all of them succeed.
  bool all = true;
  for (const QString& property : properties)
    all = Run({program,
               {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"), property, QStringLiteral("-s"), picture}}) &&
          all;
  return all;
}

}  // namespace

WallpaperDesktop DesktopFromEnvironment(const QString& currentDesktop) {
  // The first recognised name in list order wins. Example: "ubuntu:GNOME" gives ubuntu then gnome,
  // which matches; "GNOME-Classic" matches by its prefix; "X-Cinnamon" gives Other.
  const QStringList names = currentDesktop.toLower().split(u':', Qt::SkipEmptyParts);
  for (const QString& name : names) {
    if (name == QStringLiteral("gnome") || name.startsWith(QStringLiteral("gnome-"))) return WallpaperDesktop::Gnome;
    if (name == QStringLiteral("kde")) return WallpaperDesktop::Kde;
    if (name == QStringLiteral("xfce")) return WallpaperDesktop::Xfce;
  }
  return WallpaperDesktop::Other;
}

bool LinuxWallpaper::Set(const QString& picture) {
  switch (DesktopFromEnvironment(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) {
    case WallpaperDesktop::Gnome:
      return SetGnome(picture);
    case WallpaperDesktop::Kde:
      // Plasma takes the picture path as its only argument.
      return Run({QStringLiteral("plasma-apply-wallpaperimage"), {picture}}).has_value();
    case WallpaperDesktop::Xfce:
      return SetXfce(picture);
    case WallpaperDesktop::Other:
      break;
  }
  // feh --bg-fill scales the picture to cover the whole screen.
  return Run({QStringLiteral("feh"), {QStringLiteral("--bg-fill"), picture}}).has_value();
}

}  // namespace brindale::platform
