/*
 * Tests how SelectMonthSkin picks the skin for a shown month from the stored theme frequency. Each
 * test writes candidate skin files that differ only in text colour and runs the selection through
 * a helper. It then reads the text colour back to see which source won; 16777215, the built-in
 * skin's text colour, marks the fallback. A fresh temporary install folder backs each test.
 */
#include <gtest/gtest.h>

#include "core/skins/month_skin.h"
#include "skin_fixture.h"

using namespace brindale::skins;
using brindale::skins::test::SkinFolders;

namespace {

const QDate kToday(2024, 6, 15);
const QDate kShown(2022, 3, 10);  // another year on purpose

class MonthSkinTest : public ::testing::Test {
 protected:
  // Runs the selection with the fixture's folders and the fixed dates. It checks that current.csk
  // holds exactly the resulting skin and returns that skin's text colour.
  int SelectedTextColor(const QString& frequency) {
    SkinSettings skin = DefaultSkin(f.where.installFolder);
    skin.TextColor = -7;  // anything the selection must overwrite
    EXPECT_TRUE(SelectMonthSkin(skin, f.where, frequency, kShown, kToday).ok());
    // The effective skin is always written back to current.csk.
    EXPECT_EQ(f.ReadBack(f.where.CurrentSkinFile()), skin) << frequency.toStdString();
    return skin.TextColor;
  }
  SkinFolders f;
};

TEST_F(MonthSkinTest, EachFrequencyReadsItsFile) {
  f.WriteSkin(f.where.UserSkinsFolder() + "032022.csk", 1);
  f.WriteSkin(f.where.ThemesFolder() + "Brindale-Mar-2024.thm", 2, SkinFileKind::Theme);
  // A decoy theme named with the shown year; the brindale frequency must ignore it and use today's
  // year.
  f.WriteSkin(f.where.ThemesFolder() + "Brindale-Mar-2022.thm", 99, SkinFileKind::Theme);
  EXPECT_EQ(SelectedTextColor("default"), 1);
  EXPECT_EQ(SelectedTextColor("brindale"), 2);  // this year's theme, not the shown year's
  f.WriteSkin(f.where.CurrentSkinFile(), 3);
  EXPECT_EQ(SelectedTextColor("current"), 3);
  EXPECT_EQ(SelectedTextColor("disable"), 16777215);
}

TEST_F(MonthSkinTest, MissingFilesAndUnknownValuesGiveTheBuiltInSkin) {
  f.WriteSkin(f.where.UserSkinsFolder() + "032022.csk", 1);
  f.WriteSkin(f.where.ThemesFolder() + "Brindale-Mar-2024.thm", 2, SkinFileKind::Theme);
  // Frequency values must match exactly, so a capitalised or space-padded value falls back to the
  // built-in skin just like an unknown one.
  for (const char* value : {"", "Default", "brindale ", "whatever"})
    EXPECT_EQ(SelectedTextColor(value), 16777215) << value;

  QFile::remove(f.where.UserSkinsFolder() + "032022.csk");
  QFile::remove(f.where.ThemesFolder() + "Brindale-Mar-2024.thm");
  EXPECT_EQ(SelectedTextColor("default"), 16777215);
  EXPECT_EQ(SelectedTextColor("brindale"), 16777215);
  QFile::remove(f.where.CurrentSkinFile());
  EXPECT_EQ(SelectedTextColor("current"), 16777215);
}

TEST_F(MonthSkinTest, BuiltInSkinKeepsTheBackgroundVisibility) {
  SkinSettings skin;
  skin.BackgroundVisibility = 140;
  // The skin starts default-constructed, so only the visibility set above shows that it was kept
  // rather than reset.
  ASSERT_TRUE(SelectMonthSkin(skin, f.where, "disable", kShown, kToday).ok());
  EXPECT_EQ(skin.BackgroundVisibility, 140);
  EXPECT_EQ(skin.ButtonMovie, f.where.installFolder + "skin/button/default.swf");
}

TEST(SkinNames, MonthKeysAndShippedThemes) {
  EXPECT_EQ(SkinLocations::MonthKey(QDate(2005, 1, 31)), "012005");
  EXPECT_EQ(SkinLocations::MonthKey(QDate(1999, 12, 1)), "121999");
  EXPECT_EQ(ShippedThemeName(1, 2005), "Brindale-Jan-2005");
  EXPECT_EQ(ShippedThemeName(9, 2026), "Brindale-Sep-2026");
}

TEST(ThemeFrequencyText, ValuesAndCaptionsMatchExactly) {
  for (ThemeFrequency fr : kThemeFrequencies) {
    EXPECT_EQ(ParseThemeFrequency(ThemeFrequencyValue(fr)), fr);
    EXPECT_EQ(ThemeFrequencyFromCaption(ThemeFrequencyCaption(fr)), fr);
  }
  EXPECT_EQ(ThemeFrequencyCaption(ThemeFrequency::PerMonth), "Use different theme for each month");
  // An unrecognised stored value parses to Disable, while an unrecognised caption gives no value
  // at all.
  EXPECT_EQ(ParseThemeFrequency("DEFAULT"), ThemeFrequency::Disable);
  EXPECT_FALSE(ThemeFrequencyFromCaption("Use Brindale monthly themes ").has_value());
}

}  // namespace
