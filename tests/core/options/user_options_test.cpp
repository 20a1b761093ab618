/*
 * Tests for opening and saving the options form over a temporary calendar database, with the two
 * companion programs created as empty executable files. Each call builds an OptionsSetup from the
 * fixture's paths, program settings, user-settings table and fake autostart and shell services.
 * Results are read back in three places: a fresh ProgramSettings, which reads the stored file; the
 * fake autostart's entries and the fake shell's "start" calls; and single columns of
 * tblUserSettings. Tests clear the recorded shell calls before a step so only that step's starts
 * are counted.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/options/user_options.h"
#include "core/settings/program_settings.h"
#include "core/skins/graphics_cache.h"
#include "core/startup/run_entries.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "support/calendar_test_db.h"
#include "support/fake_platform.h"

namespace brindale::options {
namespace {

using namespace settings_keys;

// Ann's options over a throw-away install whose companions exist.
class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() {
    // These keys outlive a ProgramSettings object, so they are removed first; otherwise values
    // saved by an earlier test would hide the defaults checked below.
    for (const char* key : {kAutoLoginName, kAutoUpdate, kStartup, kTocsin, kWindbreak, kCacheControl})
      settings.Remove(key);
    QDir().mkpath(cal.paths().Root() + "extras");
    // The companion files only need to exist with the owner-execute bit set; their content stays
    // empty.
    for (const QString& program : {cal.paths().Tocsin(), cal.paths().Windbreak()}) {
      QFile file(program);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    // One record set is opened here and shared by every Options() call, so rows written by
    // SaveOptions are the ones UserColumn later reads.
    auto opened = cal.db().OpenTable("tblUserSettings");
    EXPECT_TRUE(opened.ok());
    userSettings = std::move(*opened);
  }
  OptionsSetup Options() {
    // The same 1024 is passed to LayoutMarkerFile in the cache test, so that marker matches this
    // setup.
    return {cal.paths(), settings, userSettings, fakes.autostart, fakes.shell, QStringLiteral("ann"), 1024};
  }
  QStringList Started() const {
    QStringList programs;
    // Only "start" calls count, so other shell actions the fake records never show up as started
    // programs.
    for (const auto& call : fakes.shell.calls)
      if (call.what == "start") programs << call.program;
    return programs;
  }
  QVariant UserColumn(const char* column) {
    // The query has no WHERE clause, so it relies on the table holding just this user's row.
    return *cal.db().Scalar(QStringLiteral("SELECT %1 FROM tblUserSettings").arg(QLatin1String(column)));
  }
  QString CacheFile(int month) const {
    // The year matches `now`, so CacheFile(3) names the current month's cache file.
    return skins::MonthCacheFile({cal.paths().Root(), "ann"}, QDate(2004, month, 1));
  }

  test::CalendarDb cal;
  ProgramSettings settings;
  storage::RecordSet userSettings;
  test::FakeServices fakes;
  const QDateTime now{QDate(2004, 3, 15), QTime(10, 0)};
};

TEST_F(OptionsTest, OpeningShowsTheDefaultsAndStartsTheCompanionsThatAreOn) {
  const OptionsForm shown = OpenOptions(Options());
  // A new user's row: Today in History on, time synchronisation and the
  // wallpaper off.
  EXPECT_EQ(shown, (OptionsForm{true, false, false, false, true, false, true, true, "1 Year From Date (10 MB)", true}));
  // Both companions are on by default, and each is started once, the alarm program before the
  // popup program.
  EXPECT_EQ(Started(), QStringList({cal.paths().Tocsin(), cal.paths().Windbreak()}));

  fakes.shell.calls.clear();
  settings.SetText(kTocsin, "False");
  settings.SetText(kAutoLoginName, "ann");
  settings.SetText(kAutoUpdate, "False");
  settings.SetText(kCacheControl, "Always Cache (Unlimited)");
  // The settings are changed through the fixture's own object. With Tocsin off, only Windbreak is
  // started, and auto login shows as ticked because the stored name is this user's.
  const OptionsForm later = OpenOptions(Options());
  EXPECT_FALSE(later.tocsin);
  EXPECT_TRUE(later.logMeIn);
  EXPECT_FALSE(later.autoUpdate);
  EXPECT_EQ(later.cacheControl, "Always Cache (Unlimited)");
  EXPECT_EQ(Started(), QStringList({cal.paths().Windbreak()}));
  settings.SetText(kAutoLoginName, "bob");
  // A stored name belonging to another user leaves the box unticked.
  EXPECT_FALSE(OpenOptions(Options()).logMeIn);
}

TEST_F(OptionsTest, SavingStoresEverySettingTheAutostartAndTheUsersRow) {
  OptionsForm form = OpenOptions(Options());
  fakes.shell.calls.clear();
  form = {false, true, false, true, false, true, true, false, "3 Years From Date (30 MB)"};
  // An empty problem list means every autostart entry was changed as asked.
  EXPECT_TRUE(SaveOptions(Options(), form, now).isEmpty());

  // A new instance proves the values reached the stored file and were not just kept in the
  // fixture's object.
  ProgramSettings reread;  // from the INI file
  EXPECT_EQ(reread.Text(kStartup), "True");
  EXPECT_EQ(reread.Text(kTocsin), "True");
  EXPECT_EQ(reread.Text(kWindbreak), "False");
  EXPECT_EQ(reread.Text(kAutoUpdate), "False");
  EXPECT_EQ(reread.Text(kAutoLoginName), "ann");
  EXPECT_EQ(reread.Text(kCacheControl), "3 Years From Date (30 MB)");
  // The autostart map pairs entry names with program paths. Windbreak is off, so its entry is
  // absent and only Tocsin is started.
  EXPECT_EQ(fakes.autostart.entries.value(kMainRunEntry), cal.paths().MainProgram());
  EXPECT_EQ(fakes.autostart.entries.value(kTocsinRunEntry), cal.paths().Tocsin());
  EXPECT_FALSE(fakes.autostart.entries.contains(kWindbreakRunEntry));
  EXPECT_EQ(Started(), QStringList({cal.paths().Tocsin()}));
  EXPECT_FALSE(UserColumn("showdayinhist").toBool());
  EXPECT_TRUE(UserColumn("autotimesync").toBool());
  EXPECT_FALSE(UserColumn("savewallpaper").toBool());
  EXPECT_TRUE(UserColumn("wallpaperwarning").toBool());

  form.startup = false;
  form.logMeIn = false;
  // Unticking start-up removes its entry. Unticking auto login while the stored name is this
  // user's stores empty text.
  EXPECT_TRUE(SaveOptions(Options(), form, now).isEmpty());
  EXPECT_EQ(ProgramSettings().Text(kStartup), "False");
  EXPECT_FALSE(fakes.autostart.entries.contains(kMainRunEntry));
  EXPECT_EQ(ProgramSettings().Text(kAutoLoginName), "");
}

TEST_F(OptionsTest, UntickingAutoLoginLeavesAnotherUsersAutoLogin) {
  settings.SetText(kAutoLoginName, "bob");
  OptionsForm form = OpenOptions(Options());
  ASSERT_FALSE(form.logMeIn);
  // Saving only clears a stored auto-login name that belongs to this user.
  EXPECT_TRUE(SaveOptions(Options(), form, now).isEmpty());
  EXPECT_EQ(ProgramSettings().Text(kAutoLoginName), "bob");
}

TEST_F(OptionsTest, OnlyTheDisabledCacheEmptiesTheCacheWhenSaved) {
  // The cache folder must exist before writeCache can create a file in it.
  QDir().mkpath(QFileInfo(CacheFile(3)).path());
  const auto writeCache = [&] {
    QFile file(CacheFile(3));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  };
  writeCache();
  OptionsForm form = OpenOptions(Options());
  form.cacheControl = "2 Years From Date (20 MB)";
  // A choice that still caches keeps the files already written.
  EXPECT_TRUE(SaveOptions(Options(), form, now).isEmpty());
  EXPECT_TRUE(QFile::exists(CacheFile(3)));
  // The first cache choice is the disabled one, and saving it deletes the month's file.
  form.cacheControl = CacheChoices().first();
  EXPECT_TRUE(IsCacheDisabled(form.cacheControl));
  EXPECT_TRUE(SaveOptions(Options(), form, now).isEmpty());
  EXPECT_FALSE(QFile::exists(CacheFile(3)));

  writeCache();
  // Clearing directly removes the month files too, and the layout marker for this setup's 1024
  // exists afterwards.
  ClearGraphicsCache(Options(), now);
  EXPECT_FALSE(QFile::exists(CacheFile(3)));
  EXPECT_TRUE(QFile::exists(skins::LayoutMarkerFile({cal.paths().Root(), "ann"}, 1024)));
}

TEST_F(OptionsTest, AnAutostartEntryThatCannotBeChangedKeepsItsOptionAndIsReported) {
  OptionsForm form = OpenOptions(Options());
  // From here on, every autostart write or removal fails.
  fakes.autostart.failing = true;
  form.startup = true;
  form.windbreak = false;
  form.autoUpdate = false;
  // Three entries are changed: start-up is written, Tocsin is written because it is on by default,
  // and Windbreak is removed. Each problem names its entry and how it failed.
  const QStringList problems = SaveOptions(Options(), form, now);
  ASSERT_EQ(problems.size(), 3);  // start-up, alarm clock and popup stopper entries
  EXPECT_TRUE(problems[0].contains("\"Brindale\" could not be written")) << problems[0].toStdString();
  EXPECT_TRUE(problems[2].contains("\"Brindale Windbreak\" could not be removed"));
  EXPECT_TRUE(problems[2].contains("Permission denied"));
  // The fixture removed these keys, so Contains being false shows that an option whose entry
  // failed is not stored. Auto update needs no entry, so it is still saved.
  EXPECT_FALSE(ProgramSettings().Contains(kStartup));
  EXPECT_FALSE(ProgramSettings().Contains(kWindbreak));
  EXPECT_EQ(ProgramSettings().Text(kAutoUpdate), "False");  // the rest is stored

  // Saving Windbreak on its own reports its one failure, then stores the value once the entry can
  // be removed.
  EXPECT_EQ(SaveWindbreakOption(Options(), false).size(), 1);
  fakes.autostart.failing = false;
  EXPECT_TRUE(SaveWindbreakOption(Options(), false).isEmpty());
  EXPECT_EQ(ProgramSettings().Text(kWindbreak), "False");
  fakes.shell.calls.clear();
  // Reading the stored "False" leaves the companion unstarted.
  EXPECT_FALSE(OpenWindbreakOption(Options()));
  EXPECT_TRUE(Started().isEmpty());
}

}  // namespace
}  // namespace brindale::options
