/*
 * Tests the month graphics cache: ShouldCacheMonth decides from the cache option text and the
 * month distance from today whether a month is cached, and the purge and layout-marker functions
 * manage the cache folder. There each month is a MMyyyy.ccc file, and a file named after the
 * layout width marks the layout the months were drawn for.
 */
#include <gtest/gtest.h>

#include "core/skins/graphics_cache.h"
#include "skin_fixture.h"

using namespace brindale::skins;
using brindale::skins::test::SkinFolders;

namespace {

struct PolicyCase {
  const char* option;
  int monthsAway;
  bool cached;
};

TEST(CachePolicy, DistanceLimitsAreExact) {
  // Edges differ by option: one year caches 11 months away but not 12, two years 24 but not 25,
  // three years 36 but not 37, either way; empty, unknown and disabled options never cache.
  const PolicyCase cases[] = {
      {"1 Year From Date (10 MB)", 0, true},
      {"1 Year From Date (10 MB)", 11, true},
      {"1 Year From Date (10 MB)", 12, false},
      {"1 Year From Date (10 MB)", -11, true},
      {"1 Year From Date (10 MB)", -12, false},
      {"2 Years From Date (20 MB)", 24, true},
      {"2 Years From Date (20 MB)", 25, false},
      {"2 Years From Date (20 MB)", -25, false},
      {"3 Years From Date (30 MB)", 36, true},
      {"3 Years From Date (30 MB)", 37, false},
      {"Always Cache (Unlimited)", 500, true},
      {"always", -500, true},
      {"Disabled (Not Recommended)", 0, false},
      {"", 0, false},
      {"9 Years", 0, false},
      {"xyz", 0, false},
  };
  const QDate today(2024, 1, 31);
  for (const auto& c : cases) {
    // Months are first days while today is the 31st, so only the month count matters.
    const QDate month = QDate(2024, 1, 1).addMonths(c.monthsAway);
    EXPECT_EQ(ShouldCacheMonth(c.option, today, month), c.cached) << c.option << " " << c.monthsAway;
  }
}

TEST(CachePolicy, DistanceCountsMonthBoundariesNotDays) {
  EXPECT_EQ(MonthDistance(QDate(2024, 1, 31), QDate(2024, 2, 1)), 1);
  EXPECT_EQ(MonthDistance(QDate(2024, 1, 1), QDate(2024, 1, 31)), 0);
  // The distance is absolute: 13 months back counts as 13.
  EXPECT_EQ(MonthDistance(QDate(2024, 1, 15), QDate(2022, 12, 15)), 13);
}

TEST(GraphicsCache, PurgeRemovesEveryCccButKeepsOtherFilesAndWritesTheMarker) {
  SkinFolders f;
  const QString cache = f.where.CacheFolder();
  for (const char* name : {"032024.ccc", "1024.ccc", "052023.ccc", "current.bmp", "notes.txt"})
    SkinFolders::Touch(cache + name);
  PurgeGraphicsCache(f.where, 1280, QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
  // Month files and the old 1024 marker go; the new marker is named after the width passed in.
  EXPECT_EQ(QDir(cache).entryList(QDir::Files, QDir::Name), QStringList({"1280.ccc", "current.bmp", "notes.txt"}));
  QFile marker(cache + "1280.ccc");
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_FALSE(marker.readAll().isEmpty());
}

TEST(GraphicsCache, ChangingTheLayoutEmptiesTheCacheEachWay) {
  SkinFolders f;
  const QDateTime now(QDate(2024, 3, 1), QTime(9, 30));
  EXPECT_TRUE(EnsureLayoutMarker(f.where, 1024, now));
  SkinFolders::Touch(MonthCacheFile(f.where, QDate(2024, 3, 1)));
  // The same width again returns false and the cached month stays.
  EXPECT_FALSE(EnsureLayoutMarker(f.where, 1024, now));
  EXPECT_TRUE(QFile::exists(f.where.CacheFolder() + "032024.ccc"));

  // A new width returns true and empties the cache, old marker included; switching back does the
  // same.
  EXPECT_TRUE(EnsureLayoutMarker(f.where, 1280, now));
  EXPECT_FALSE(QFile::exists(f.where.CacheFolder() + "032024.ccc"));
  EXPECT_FALSE(QFile::exists(f.where.CacheFolder() + "1024.ccc"));
  EXPECT_TRUE(EnsureLayoutMarker(f.where, 1024, now));
  EXPECT_FALSE(QFile::exists(f.where.CacheFolder() + "1280.ccc"));
}

TEST(GraphicsCache, PurgeOfAMissingFolderMakesItAndNeverFails) {
  SkinFolders f;
  QDir(f.where.CacheFolder()).removeRecursively();
  PurgeGraphicsCache(f.where, 800, QDateTime::currentDateTime());
  EXPECT_TRUE(QFile::exists(f.where.CacheFolder() + "800.ccc"));
}

}  // namespace
