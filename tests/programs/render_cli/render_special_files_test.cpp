// brindale-cli render with skin pictures that name special files: a FIFO
// in a theme or skin file's picture lines must neither hang the command nor
// stop it drawing the month.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/skins/skin_file.h"
#include "core/skins/skin_locations.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

bool IsPng(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

class RenderSpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    QDir().mkpath(where_.UserSkinsFolder());
    QDir().mkpath(where_.ThemesFolder());
    fifo_ = install_.root() + "pipe.png";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
  }
  void UseFrequency(const char* frequency) {
    ASSERT_TRUE(db_->Execute("UPDATE tblUserSettings SET skin = ?", {QString::fromLatin1(frequency)}).ok());
  }
  // The default skin with the FIFO as border, background, date box and day
  // pictures (lines 14, 15, 18, 19 and 20).
  skins::SkinSettings SkinWithFifo() const {
    skins::SkinSettings skin = skins::DefaultSkin(install_.root());
    skin.BorderPicture = skin.BackgroundPicture = skin.DateBoxPicture = skin.ActiveDayPicture =
        skin.InactiveDayPicture = fifo_;
    return skin;
  }
  // Renders March 2024: the command ends, reports the background picture
  // as missing and writes the month. (What the cells show instead is the
  // month render test's.)
  void ExpectRenderFallsBack() {
    const QString out = install_.root() + "march.png";
    const test::CliRun run = test::RunCli(
        "render", {"2024-03", "--user", "ann", "--layout", "800", "--out", out, "--install", install_.root()}, 30000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("could not be found")) << run.err.toStdString();  // the background
    EXPECT_TRUE(IsPng(out));
  }

  test::TempInstall install_;
  skins::SkinLocations where_{install_.root(), "ann"};
  std::shared_ptr<storage::Database> db_;
  QString fifo_;
};

TEST_F(RenderSpecialFiles, AFifoInAThemeDrawsNothingAndTheMonthIsDrawn) {
  UseFrequency("brindale");
  const QString theme = where_.ThemeFile(skins::ShippedThemeName(3, QDate::currentDate().year()));
  ASSERT_TRUE(skins::WriteSkinFile(theme, install_.root(), SkinWithFifo(), skins::SkinFileKind::Theme).ok());
  ExpectRenderFallsBack();
}

TEST_F(RenderSpecialFiles, AFifoInTheUsersSkinDrawsNothingAndTheMonthIsDrawn) {
  UseFrequency("current");
  ASSERT_TRUE(
      skins::WriteSkinFile(where_.CurrentSkinFile(), install_.root(), SkinWithFifo(), skins::SkinFileKind::UserSkin)
          .ok());
  ExpectRenderFallsBack();
}

TEST_F(RenderSpecialFiles, ASkinFileThatIsAFifoGivesTheDefaultSkin) {
  UseFrequency("current");
  ASSERT_EQ(::mkfifo(QFile::encodeName(where_.CurrentSkinFile()).constData(), 0600), 0);
  const QString out = install_.root() + "march.png";
  const test::CliRun run = test::RunCli(
      "render", {"2024-03", "--user", "ann", "--layout", "800", "--out", out, "--install", install_.root()}, 30000);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(IsPng(out));
}

}  // namespace
}  // namespace brindale
