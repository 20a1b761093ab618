/*
 * Tests the skin operations a session drives: applying edits, switching frequency, applying
 * themes, restoring defaults and storing fonts. It also covers saving, listing and deleting theme
 * files, and the watch for newly installed themes. Each fixture test starts with three cache
 * files: the shown month's, another month's and the layout marker. Operations are judged by which
 * of these survive and which skin files get written.
 */
#include <gtest/gtest.h>

#include "core/skins/graphics_cache.h"
#include "core/skins/new_themes_watch.h"
#include "core/skins/skin_operations.h"
#include "skin_fixture.h"
#include "support/skin_session.h"

using namespace brindale::skins;
using brindale::skins::test::SkinFolders;

namespace {

class SkinOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin = DefaultSkin(f.where.installFolder);
    // Cache of the shown month, of another month, and the layout marker.
    for (const char* name : {"032024.ccc", "042024.ccc", "1024.ccc"}) SkinFolders::Touch(f.where.CacheFolder() + name);
  }
  // The session stores its frequency into the member string, so tests read the saved frequency
  // from stored.
  SkinSession Session(const QString& frequency) {
    stored = frequency;
    return brindale::test::SessionStoringIn(f.where, skin, stored);
  }
  bool Cached(const char* name) const { return QFile::exists(f.where.CacheFolder() + name); }

  SkinFolders f;
  SkinSettings skin;
  QString stored;
};

TEST_F(SkinOperationsTest, PerMonthChangesWriteThatMonthAndDropOnlyItsPicture) {
  SkinSession s = Session("default");
  skin.TextColor = 4242;
  ASSERT_TRUE(ApplySkinChanges(s).ok());
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "032024.csk").TextColor, 4242);
  EXPECT_EQ(f.ReadBack(f.where.CurrentSkinFile()).TextColor, 4242);
  // A per-month change writes the shown month's file and current.csk but removes only that month's
  // cache file.
  EXPECT_FALSE(Cached("032024.ccc"));
  EXPECT_TRUE(Cached("042024.ccc"));
  EXPECT_TRUE(Cached("1024.ccc"));
}

TEST_F(SkinOperationsTest, AllMonthsChangesPurgeTheWholeCache) {
  SkinSession s = Session("current");
  skin.TextColor = 4242;
  ASSERT_TRUE(ApplySkinChanges(s).ok());
  // Under the all-months frequency no month file is written and every month's cache file goes.
  EXPECT_FALSE(QFile::exists(f.where.UserSkinsFolder() + "032024.csk"));
  EXPECT_EQ(f.ReadBack(f.where.CurrentSkinFile()).TextColor, 4242);
  EXPECT_FALSE(Cached("032024.ccc"));
  EXPECT_FALSE(Cached("042024.ccc"));
  EXPECT_TRUE(Cached("1024.ccc"));  // the purge writes the marker again
}

TEST_F(SkinOperationsTest, BlockingFrequenciesSwitchToPerMonthAndPurge) {
  EXPECT_TRUE(FrequencyBlocksSkinChanges(ThemeFrequency::Brindale));
  EXPECT_TRUE(FrequencyBlocksSkinChanges(ThemeFrequency::Disable));
  EXPECT_FALSE(FrequencyBlocksSkinChanges(ThemeFrequency::Current));
  SkinSession s = Session("brindale");
  // Brindale and Disable block edits; switching stores the per-month value and purges the cache.
  ASSERT_TRUE(SwitchToPerMonthThemes(s).ok());
  EXPECT_EQ(stored, "default");
  EXPECT_FALSE(Cached("042024.ccc"));
}

TEST_F(SkinOperationsTest, ApplyThemeReadsItAndStoresItForTheMonth) {
  f.WriteSkin(f.where.ThemeFile("Ocean"), 777, SkinFileKind::Theme);
  SkinFolders::Touch(f.where.CacheFolder() + "current.bmp");
  SkinSession s = Session("default");
  ASSERT_TRUE(ApplyTheme(s, "Ocean").ok());
  EXPECT_EQ(skin.TextColor, 777);
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "032024.csk").TextColor, 777);
  EXPECT_FALSE(Cached("current.bmp"));
  // Applying a theme also removes current.bmp and the shown month's cache file.
  EXPECT_FALSE(Cached("032024.ccc"));

  skin.TextColor = 1;
  EXPECT_FALSE(ApplyTheme(s, "Missing").ok());
  EXPECT_EQ(skin.TextColor, 1);  // nothing read, nothing changed
}

TEST_F(SkinOperationsTest, ThemeFrequencyChoice) {
  SkinSession s = Session("default");
  const QString perMonth = ThemeFrequencyCaption(ThemeFrequency::PerMonth);
  // The chosen caption is compared with the one shown when the dialog opened; an equal caption is
  // Unchanged and purges nothing. A different known caption stores its value and purges. An
  // unknown caption still reports Applied but leaves stored as it was.
  EXPECT_EQ(*ApplyThemeFrequency(s, perMonth, perMonth), FrequencyOutcome::Unchanged);
  EXPECT_TRUE(Cached("042024.ccc"));
  EXPECT_EQ(*ApplyThemeFrequency(s, ThemeFrequencyCaption(ThemeFrequency::Brindale), perMonth),
            FrequencyOutcome::Applied);
  EXPECT_EQ(stored, "brindale");
  EXPECT_FALSE(Cached("042024.ccc"));
  EXPECT_EQ(*ApplyThemeFrequency(s, "Something else", perMonth), FrequencyOutcome::Applied);
  EXPECT_EQ(stored, "brindale");
}

TEST_F(SkinOperationsTest, RestoreDefaultsLeavesOtherMonthsAlone) {
  f.WriteSkin(f.where.UserSkinsFolder() + "032024.csk", 5);
  f.WriteSkin(f.where.UserSkinsFolder() + "042024.csk", 6);
  skin.TextColor = 5;
  skin.BackgroundVisibility = 99;
  SkinSession s = Session("current");
  ASSERT_TRUE(RestoreDefaultSkin(s).ok());
  EXPECT_EQ(stored, "default");
  // Restoring keeps only the old visibility, stores the per-month value and rewrites the shown
  // month and current.csk, leaving other months' files alone.
  EXPECT_EQ(skin, DefaultSkin(f.where.installFolder, 99));
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "032024.csk").TextColor, 16777215);
  EXPECT_EQ(f.ReadBack(f.where.CurrentSkinFile()).TextColor, 16777215);
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "042024.csk").TextColor, 6);
  EXPECT_FALSE(Cached("042024.ccc"));
}

TEST_F(SkinOperationsTest, FontsAreStoredAtTheLargestScale) {
  SkinSession s = Session("default");
  ASSERT_TRUE(
      ApplyFont(s, SkinFontKind::Month, {"DejaVu Serif", 32, true, false, true}, LayoutClass::k1024, true).ok());
  ASSERT_TRUE(ApplyFont(s, SkinFontKind::Weekday, {"Lato", 20, false, true, false}, LayoutClass::k1280, false).ok());
  ASSERT_TRUE(ApplyFont(s, SkinFontKind::DayView, {"Lato", 20, false, false, false}, LayoutClass::k800, false).ok());
  EXPECT_EQ(skin.MonthFontSize, 48);
  EXPECT_TRUE(skin.MonthFontBold);
  EXPECT_TRUE(skin.MonthFontUnderline);
  EXPECT_EQ(skin.WeekdayFontSize, 24);
  EXPECT_TRUE(skin.WeekdayFontItalic);
  EXPECT_EQ(skin.DayViewFontSize, 20);
  EXPECT_EQ(f.ReadBack(f.where.CurrentSkinFile()), skin);
  // Only the first apply was made with the per-month entry shown.
  EXPECT_EQ(f.ReadBack(f.where.UserSkinsFolder() + "032024.csk").WeekdayFontName, "Book Antiqua");
  EXPECT_TRUE(Cached("042024.ccc"));  // fonts are drawn on top, never cached
}

TEST_F(SkinOperationsTest, ThemesAreSavedListedAndDeletedByName) {
  skin.TextColor = 31;
  // A name that differs only in case is a separate theme, and saving under an existing name
  // replaces its file.
  EXPECT_TRUE(SaveTheme(f.where, skin, "Autumn Leaves").ok());
  EXPECT_TRUE(SaveTheme(f.where, skin, "autumn").ok());
  skin.TextColor = 32;
  EXPECT_TRUE(SaveTheme(f.where, skin, "Autumn Leaves").ok());  // replaced without asking
  EXPECT_EQ(f.ReadBack(f.where.ThemeFile("Autumn Leaves")).TextColor, 32);
  EXPECT_EQ(ListThemes(f.where), QStringList({"autumn", "Autumn Leaves"}));
  // Names with path separators, dot names and blank names are refused.
  for (const char* bad : {"../escape", "a/b", ".", "..", "   "})
    EXPECT_FALSE(SaveTheme(f.where, skin, bad).ok()) << bad;
  EXPECT_TRUE(IsBlankThemeName(" \t"));
  EXPECT_TRUE(DeleteTheme(f.where, "autumn").ok());
  // Deleting a missing theme is an error, and so is a name that climbs out of the themes folder.
  EXPECT_FALSE(DeleteTheme(f.where, "autumn").ok());
  EXPECT_FALSE(DeleteTheme(f.where, "../../users/ann/skins/current.csk").ok());
  EXPECT_EQ(ListThemes(f.where), QStringList({"Autumn Leaves"}));
}

TEST(NewThemesWatchTest, ConsumesTheMarkerOnce) {
  SkinFolders f;
  NewThemesWatch watch(f.where.NewThemesMarker());
  int seen = 0;
  QObject::connect(&watch, &NewThemesWatch::newThemesInstalled, [&] { ++seen; });
  // CheckNow returns true and emits the signal only when the marker exists, deleting it so the
  // next check is false again.
  EXPECT_FALSE(watch.CheckNow());
  SkinFolders::Touch(f.where.NewThemesMarker());
  EXPECT_TRUE(watch.CheckNow());
  EXPECT_FALSE(QFile::exists(f.where.NewThemesMarker()));
  EXPECT_FALSE(watch.CheckNow());
  EXPECT_EQ(seen, 1);
}

}  // namespace
