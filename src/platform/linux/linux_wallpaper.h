#pragma once
// The desktop's own wallpaper setter, chosen by XDG_CURRENT_DESKTOP: GNOME
// (and desktops built on it) through gsettings, KDE Plasma through
// plasma-apply-wallpaperimage, Xfce through xfconf-query, anything else
// through feh. Each is a program found on PATH, run with its arguments
// (no shell) and given a few seconds; a failure is logged under
// "brindale.wallpaper" and otherwise ignored.
#include <QString>

#include "platform/wallpaper.h"

namespace brindale::platform {

enum class WallpaperDesktop { Gnome, Kde, Xfce, Other };
// From XDG_CURRENT_DESKTOP's value: a colon-separated list, case ignored.
WallpaperDesktop DesktopFromEnvironment(const QString& currentDesktop);

class LinuxWallpaper final : public Wallpaper {
 public:
  bool Set(const QString& picture) override;
};

}  // namespace brindale::platform
