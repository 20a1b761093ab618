/*
 * Stores a theme frequency through a skin session built on a user's tblUserSettings table, then
 * reads it back through a second table handle to show the value reached the database.
 */
#include <gtest/gtest.h>

#include "core/skins/frequency_store.h"
#include "core/storage/database.h"
#include "support/temp_install.h"

using namespace brindale;

namespace {

TEST(FrequencyStore, ReadsAndWritesTheUsersSkinColumn) {
  test::TempInstall install;
  auto db = storage::Database::Open(install.AddUser("ann"));
  ASSERT_TRUE(db.ok());
  auto settings = (*db)->OpenTable("tblUserSettings");
  ASSERT_TRUE(settings.ok());
  skins::SkinSettings skin = skins::DefaultSkin(install.root());
  skins::SkinSession session =
      skins::MakeSkinSession({install.root(), "ann"}, skin, QDate(2024, 3, 1), 1024, *settings);
  // The stored text is lower case, and Frequency() reports the matching enum.
  ASSERT_TRUE(session.storeFrequency("brindale").ok());
  EXPECT_EQ(session.Frequency(), skins::ThemeFrequency::Brindale);

  // What was stored is in the database, not only in the open record.
  auto again = (*db)->OpenTable("tblUserSettings");
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(skins::ReadThemeFrequency(*again), "brindale");
}

}  // namespace
