#pragma once
// Where skin, theme and cache files live for one user. Program-made folders
// are lower case; installFolder carries its trailing '/'.
#include <QDate>
#include <QString>

#include "core/paths/install_paths.h"

namespace brindale::skins {

struct SkinLocations {
  QString installFolder;
  QString userName;

  InstallPaths Paths() const { return InstallPaths(installFolder); }
  QString UserSkinsFolder() const { return Paths().UserSkinsFolder(userName); }
  QString CacheFolder() const { return Paths().UserCacheFolder(userName); }
  QString ThemesFolder() const { return Paths().ThemesFolder(); }
  QString MonthSkinFile(QDate month) const { return UserSkinsFolder() + MonthKey(month) + ".csk"; }
  QString CurrentSkinFile() const { return UserSkinsFolder() + "current.csk"; }
  QString ThemeFile(const QString& themeName) const { return ThemesFolder() + themeName + ".thm"; }
  QString NewThemesMarker() const { return Paths().NewThemesMarker(); }

  // Two-digit month and four-digit year: January 2005 is "012005".
  static QString MonthKey(QDate month) { return month.toString("MMyyyy"); }
};

// The shipped monthly theme of a month in a year: "Brindale-Jan-2005".
QString ShippedThemeName(int month, int year);

}  // namespace brindale::skins
