#pragma once
// Where skin, theme and cache files live for one user. Program-made folders
// are lower case; installFolder carries its trailing '/'.
#include <QDate>
#include <QString>

namespace brindale::skins {

struct SkinLocations {
  QString installFolder;
  QString userName;

  QString UserSkinsFolder() const { return installFolder + "users/" + userName + "/skins/"; }
  QString CacheFolder() const { return UserSkinsFolder() + "cache/"; }
  QString ThemesFolder() const { return installFolder + "skin/themes/"; }
  QString MonthSkinFile(QDate month) const { return UserSkinsFolder() + MonthKey(month) + ".csk"; }
  QString CurrentSkinFile() const { return UserSkinsFolder() + "current.csk"; }
  QString ThemeFile(const QString& themeName) const { return ThemesFolder() + themeName + ".thm"; }
  QString NewThemesMarker() const { return installFolder + "newskins.ppp"; }

  // Two-digit month and four-digit year: January 2005 is "012005".
  static QString MonthKey(QDate month) { return month.toString("MMyyyy"); }
};

// The shipped monthly theme of a month in a year: "Brindale-Jan-2005".
QString ShippedThemeName(int month, int year);

}  // namespace brindale::skins
