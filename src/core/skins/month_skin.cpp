/*
 * Picks the skin file a displayed month uses from the theme frequency and loads it, falling back
 * to the built-in skin. LoadMonthSkin only fills SkinSettings, while SelectMonthSkin loads the
 * same way and then writes the result as the user's current skin.
 */
#include "core/skins/month_skin.h"

#include <QDir>
#include <QFileInfo>

#include "core/skins/skin_file.h"

namespace brindale::skins {

QString MonthSkinSource(const SkinLocations& where, ThemeFrequency frequency, QDate month, QDate today) {
  QString path;
  switch (frequency) {
    case ThemeFrequency::PerMonth:
      path = where.MonthSkinFile(month);
      break;
    case ThemeFrequency::Brindale:
      path = where.ThemeFile(ShippedThemeName(month.month(), today.year()));
      break;
    case ThemeFrequency::Current:
      path = where.CurrentSkinFile();
      break;
    case ThemeFrequency::Disable:
      return {};
  }
  // A missing path or a folder counts as no source, which sends the caller to the built-in skin.
  return QFileInfo(path).isFile() ? path : QString();
}

void LoadMonthSkin(SkinSettings& skin, const SkinLocations& where, const QString& frequency, QDate month, QDate today) {
  const QString source = MonthSkinSource(where, ParseThemeFrequency(frequency), month, today);
  // A file that exists but fails to read also falls back, so `skin` is always filled.
  if (source.isEmpty() || !ReadSkinFile(source, where.installFolder, skin).ok())
    LoadDefaultSkin(skin, where.installFolder);
}

Status SelectMonthSkin(SkinSettings& skin, const SkinLocations& where, const QString& frequency, QDate month,
                       QDate today) {
  LoadMonthSkin(skin, where, frequency, month, today);
  // mkpath also succeeds when the folder already exists.
  QDir().mkpath(where.UserSkinsFolder());
  return WriteSkinFile(where.CurrentSkinFile(), where.installFolder, skin, SkinFileKind::UserSkin);
}

}  // namespace brindale::skins
