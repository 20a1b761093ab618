#pragma once
// Every path of the install, spelled once: what is shipped under the program
// folder (Root), what the programs write under the data folder
// (WritableRoot, see core/paths/data_folder.h; the same folder for the
// staged tree). Both end in "/"; program-made folders and files are lower
// case, user-facing folders keep their words.
#include <QString>

namespace brindale {

class InstallPaths {
 public:
  explicit InstallPaths(const QString& installFolder);

  const QString& Root() const { return root_; }
  const QString& WritableRoot() const { return dataRoot_; }

  QString DataFolder() const { return root_ + QStringLiteral("data/"); }
  QString LoginPicture() const { return DataFolder() + QStringLiteral("login.svg"); }
  QString TemplateDatabase() const { return DataFolder() + QStringLiteral("busr.dat"); }
  QString ReferenceDatabase() const { return DataFolder() + QStringLiteral("milescodes.mdb"); }
  QString FrameSkin() const { return DataFolder() + QStringLiteral("brindale.csd"); }
  QString TodayInHistory() const { return DataFolder() + QStringLiteral("TodayInHistory.dat"); }
  QString LoginSound() const { return DataFolder() + QStringLiteral("login.wav"); }
  QString LogoutSound() const { return DataFolder() + QStringLiteral("logout.wav"); }
  QString TickSound() const { return DataFolder() + QStringLiteral("tick.wav"); }
  // The data folder's data/: caches, and the icons users may add to.
  QString WritableDataFolder() const { return dataRoot_ + QStringLiteral("data/"); }
  QString IconsFolder() const { return WritableDataFolder() + QStringLiteral("icons/"); }
  QString SoundsFolder() const { return DataFolder() + QStringLiteral("sounds/"); }
  QString GlobalCacheFolder() const { return WritableDataFolder() + QStringLiteral("globalcache/"); }
  QString FontListCache() const { return GlobalCacheFolder() + QStringLiteral("fonts.ccc"); }
  // The user's manual, opened in the browser.
  QString Manual() const { return DataFolder() + QStringLiteral("help/index.html"); }

  QString SkinFolder() const { return root_ + QStringLiteral("skin/"); }
  // Shipped themes and the ones users save.
  QString ThemesFolder() const { return dataRoot_ + QStringLiteral("skin/themes/"); }
  QString BackgroundsFolder() const { return SkinFolder() + QStringLiteral("backgrounds/"); }

  QString UsersFolder() const { return dataRoot_ + QStringLiteral("users/"); }
  // No user name begins with ".", so this never names a user's file.
  QString AccountsLockFile() const { return UsersFolder() + QStringLiteral(".accounts.lock"); }
  QString UserDatabase(const QString& user) const { return UsersFolder() + user + QStringLiteral(".dat"); }
  QString UserFolder(const QString& user) const { return UsersFolder() + user + u'/'; }
  QString AccountFile(const QString& user) const { return UserFolder(user) + user + QStringLiteral(".cli"); }
  QString UserSoundsFolder(const QString& user) const { return UserFolder(user) + QStringLiteral("sounds/"); }
  QString UserLoginSound(const QString& user) const { return UserSoundsFolder(user) + QStringLiteral("login.wav"); }
  QString UserLogoutSound(const QString& user) const { return UserSoundsFolder(user) + QStringLiteral("logout.wav"); }
  // Alarm sounds the user imported, apart from the login and logout sounds.
  QString UserAlarmSoundsFolder(const QString& user) const {
    return UserSoundsFolder(user) + QStringLiteral("alarms/");
  }
  QString UserTodayInHistory(const QString& user) const {
    return UserFolder(user) + QStringLiteral("TodayInHistory.dat");
  }
  QString UserSkinsFolder(const QString& user) const { return UserFolder(user) + QStringLiteral("skins/"); }
  QString UserCacheFolder(const QString& user) const { return UserSkinsFolder(user) + QStringLiteral("cache/"); }
  QString PersonalFolder(const QString& user) const { return UserFolder(user) + QStringLiteral("Personal Folder/"); }

  QString TempFolder() const { return dataRoot_ + QStringLiteral("temp/"); }
  QString LoginTempFolder() const { return dataRoot_ + QStringLiteral("ltemp/"); }
  QString ReadMesFolder() const { return dataRoot_ + QStringLiteral("ReadMes/"); }
  QString ExportedFolder() const { return dataRoot_ + QStringLiteral("Exported Files/"); }
  QString ImportedFolder() const { return dataRoot_ + QStringLiteral("Imported Files/"); }

  QString UpdateMarker() const { return dataRoot_ + QStringLiteral("uip.txt"); }
  // Something that installs new themes or pictures leaves it.
  QString NewThemesMarker() const { return dataRoot_ + QStringLiteral("newskins.ppp"); }
  // Put beside the programs by an update of the install tree.
  QString PendingUpgrader() const { return root_ + QStringLiteral("upgrader"); }
  QString MainProgram() const { return root_ + QStringLiteral("brindale"); }
  QString Tocsin() const { return root_ + QStringLiteral("extras/tocsin"); }
  QString Windbreak() const { return root_ + QStringLiteral("extras/brindalewindbreak"); }

  // The personal folder's sub-folders, made at every login.
  static const QStringList& PersonalSubfolders();

 private:
  QString root_;
  QString dataRoot_;
};

}  // namespace brindale
