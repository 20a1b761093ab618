#pragma once
// A throw-away install folder with one user's skin folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/skins/skin_file.h"
#include "core/skins/skin_locations.h"

namespace brindale::skins::test {

class SkinFolders {
 public:
  SkinFolders() {
    where.installFolder = dir_.path() + "/";
    where.userName = "ann";
    QDir().mkpath(where.UserSkinsFolder());
    QDir().mkpath(where.ThemesFolder());
    QDir().mkpath(where.CacheFolder());
  }

  // A skin file that differs from the built-in skin by its text colour.
  void WriteSkin(const QString& path, int textColor, SkinFileKind kind = SkinFileKind::UserSkin) const {
    SkinSettings skin = DefaultSkin(where.installFolder);
    skin.TextColor = textColor;
    ASSERT_TRUE(WriteSkinFile(path, where.installFolder, skin, kind).ok()) << path.toStdString();
  }

  static void Touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
  }

  SkinSettings ReadBack(const QString& path) const {
    SkinSettings skin;
    EXPECT_TRUE(ReadSkinFile(path, where.installFolder, skin).ok()) << path.toStdString();
    return skin;
  }

  SkinLocations where;

 private:
  QTemporaryDir dir_;
};

}  // namespace brindale::skins::test
