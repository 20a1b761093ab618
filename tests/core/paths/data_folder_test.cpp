/*
 * Tests for choosing the folder where the program writes its data, and for the InstallPaths built
 * from that choice. ChooseDataFolder is a pure function over DataFolderFacts and is checked row by
 * row. The other tests build InstallPaths on real temporary trees, setting XDG_DATA_HOME or the
 * data-folder setting just before construction and undoing it right after. That shows the folder
 * is settled when InstallPaths is built. OfferShippedFiles is checked for copying each shipped
 * file only the first time it appears.
 */
#include "core/paths/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// Parent folders are created first. In gtest, a failed ASSERT inside a void helper returns only
// from the helper, so the test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // The marker text keeps a missing file from comparing equal to an empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(DataFolder, TheProgramFolderTheSettingAndXdgDecide) {
  const QTemporaryDir tmp;
  const QString program = tmp.path() + "/program/";
  const QString home = tmp.path() + "/home";
  const QString xdg = tmp.path() + "/xdg";
  struct Row {
    const char* name;
    bool writable;
    bool packaged;
    QString named;
    QString xdgDataHome;
    QString expected;
  };
  // The rows give the rules. A writable, unpackaged program folder is used as is. A read-only or
  // packaged one moves to a subfolder of an absolute XDG_DATA_HOME, else of home's .local/share. A
  // named setting overrides both: an absolute one gains a trailing slash and a relative one is
  // resolved under home.
  const Row rows[] = {
      {"writable program folder", true, false, {}, xdg, program},
      {"read-only program folder", false, false, {}, xdg, xdg + "/brindale/"},
      {"a package's folder, even where it may be written", true, true, {}, xdg, xdg + "/brindale/"},
      {"no XDG_DATA_HOME", false, false, {}, {}, home + "/.local/share/brindale/"},
      {"a relative XDG_DATA_HOME is ignored", false, false, {}, "rel", home + "/.local/share/brindale/"},
      {"the setting names a folder", true, false, tmp.path() + "/shared", xdg, tmp.path() + "/shared/"},
      {"a relative setting is under the home folder", false, true, "shared/brindale/", xdg, home + "/shared/brindale/"},
  };
  for (const Row& r : rows) {
    // Field order: program folder, writable, packaged, setting, XDG_DATA_HOME, home.
    const DataFolderFacts facts{program, r.writable, r.packaged, r.named, r.xdgDataHome, home};
    EXPECT_EQ(ChooseDataFolder(facts), r.expected) << r.name;
  }
}

TEST(DataFolder, AStagedTreeKeepsEverythingBesideTheProgram) {
  const test::TempInstall install;
  const InstallPaths& paths = install.paths();
  // A staged tree needs no separate data folder, so the writable root is the program root.
  EXPECT_EQ(paths.WritableRoot(), paths.Root());
  EXPECT_EQ(paths.UsersFolder(), paths.Root() + "users/");
  EXPECT_EQ(paths.IconsFolder(), paths.Root() + "data/icons/");
  EXPECT_EQ(paths.ThemesFolder(), paths.Root() + "skin/themes/");
}

TEST(DataFolder, APackagedInstallWritesApartAndCopiesWhatUsersMayChange) {
  QTemporaryDir tmp;
  const QString program = tmp.path() + "/usr/lib/brindale/";
  // The marker file marks the folder as packaged, so data moves out even though this temporary
  // folder could be written.
  WriteFile(program + kPackagedMarker, {});
  WriteFile(program + "data/icons/bell.png", "bell");
  WriteFile(program + "skin/themes/Winter.thm", "winter");
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.path() + "/xdg"));
  // The environment is restored right after construction, so only construction sees the temporary
  // XDG_DATA_HOME.
  const InstallPaths paths(program);
  qputenv("XDG_DATA_HOME", before);

  const QString data = tmp.path() + "/xdg/brindale/";
  EXPECT_EQ(paths.WritableRoot(), data);
  // The 0x0077 mask covers the group and other read, write and execute bits of QFile::Permissions.
  EXPECT_EQ(QFileInfo(data).permissions() & 0x0077, 0) << "only its owner reads the data folder";
  // Everything the program writes lands under the data folder.
  for (const QString& p : {paths.UsersFolder(), paths.TempFolder(), paths.LoginTempFolder(), paths.ExportedFolder(),
                           paths.ImportedFolder(), paths.ReadMesFolder(), paths.UpdateMarker(), paths.NewThemesMarker(),
                           paths.FontListCache(), paths.UserCacheFolder("ann")})
    EXPECT_TRUE(p.startsWith(data)) << p.toStdString();
  // Shipped, read-only files stay under the program folder.
  for (const QString& p : {paths.TemplateDatabase(), paths.FrameSkin(), paths.Manual(), paths.SkinFolder(),
                           paths.SoundsFolder(), paths.Tocsin(), paths.MainProgram()})
    EXPECT_TRUE(p.startsWith(program)) << p.toStdString();
  // Icons and themes users may change are copied into the data folder.
  EXPECT_EQ(ReadFile(paths.IconsFolder() + "bell.png"), "bell");
  EXPECT_EQ(ReadFile(paths.ThemesFolder() + "Winter.thm"), "winter");
  // This second InstallPaths is built after XDG_DATA_HOME was restored, yet it still resolves to
  // the same data folder.
  EXPECT_EQ(InstallPaths(program).WritableRoot(), data) << "every part of the program finds the same folder";
}

TEST(DataFolder, EachShippedFileIsOfferedOnce) {
  QTemporaryDir tmp;
  const QString from = tmp.path() + "/shipped/";
  const QString to = tmp.path() + "/copy/";
  WriteFile(from + "a.thm", "a");
  WriteFile(from + "b.thm", "b");
  OfferShippedFiles(from, to);
  ASSERT_EQ(ReadFile(to + "a.thm"), "a");
  // The user deletes one and changes the other; a newer version ships a third.
  QFile::remove(to + "a.thm");
  WriteFile(to + "b.thm", "mine");
  WriteFile(from + "c.thm", "c");
  // The second offer copies only the new file. A shipped file the user deleted stays deleted, and
  // a changed one is not overwritten.
  OfferShippedFiles(from, to);
  EXPECT_FALSE(QFileInfo::exists(to + "a.thm"));
  EXPECT_EQ(ReadFile(to + "b.thm"), "mine");
  EXPECT_EQ(ReadFile(to + "c.thm"), "c");
}

TEST(DataFolder, TheSettingNamesTheFolderForAStagedTreeToo) {
  QTemporaryDir tmp;
  const QString program = tmp.path() + "/stage/";
  QDir().mkpath(program);
  ProgramSettings settings;
  settings.SetText(settings_keys::kDataFolder, tmp.path() + "/shared");
  // The setting is removed right after construction, yet the paths keep its folder, and the folder
  // is created.
  const InstallPaths paths(program);
  settings.Remove(settings_keys::kDataFolder);
  EXPECT_EQ(paths.WritableRoot(), tmp.path() + "/shared/");
  EXPECT_TRUE(QFileInfo(tmp.path() + "/shared").isDir());
}

}  // namespace
}  // namespace brindale
