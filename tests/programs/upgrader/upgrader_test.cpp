#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "core/settings/program_settings.h"
#include "core/storage/database.h"
#include "support/peer_support.h"
#include "support/temp_install.h"
#include "build_paths.h"

namespace brindale {
namespace {

void CopyProgram(const QString& from, const QString& to) {
  ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
  QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An update leaves the Upgrader in the install folder; the next start of the
// main program runs it, waits for it and removes it.
TEST(Upgrader, TheNextStartRunsItWaitsAndRemovesIt) {
  test::TempInstall install;
  const QString ann = install.AddUser(QStringLiteral("Ann"));
  {
    auto db = storage::Database::Open(ann);
    ASSERT_TRUE((*db)
                    ->Execute(QStringLiteral("UPDATE tblEvents SET Time = ? WHERE description = ?"),
                              {"Date~06/15", "Father's Day"})
                    .ok());
    ASSERT_TRUE((*db)->Execute(QStringLiteral("ALTER TABLE tblUserSettings DROP COLUMN AutoSurvey")).ok());
    // As a version from before the layout was numbered left it.
    ASSERT_TRUE((*db)->Execute(QStringLiteral("PRAGMA user_version = 0")).ok());
  }
  QDir().mkpath(install.paths().UserCacheFolder("Ann"));
  QFile old(install.paths().UserCacheFolder("Ann") + QStringLiteral("0305.ccc"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  CopyProgram(QStringLiteral(BRINDALE_STAGE_DIR "/brindale"), install.paths().MainProgram());
  CopyProgram(QStringLiteral(BRINDALE_TOOLS_DIR "/upgrader"), install.paths().PendingUpgrader());

  QProcess brindale;
  brindale.setProcessChannelMode(QProcess::ForwardedChannels);
  brindale.start(install.paths().MainProgram(), {});
  // Start-up removes the Upgrader only once it has ended, and goes on to
  // the login window, which waits for a user.
  const bool removed =
      test::SpinEventsUntil([&install] { return !QFileInfo::exists(install.paths().PendingUpgrader()); }, 60000);
  EXPECT_EQ(brindale.state(), QProcess::Running);
  test::StopPeerProcess(brindale);
  ASSERT_TRUE(removed);

  auto db = storage::Database::Open(ann);
  EXPECT_EQ(
      (*db)->Scalar(QStringLiteral("SELECT Time FROM tblEvents WHERE description = ?"), {"Father's Day"})->toString(),
      QStringLiteral("Day~3~Sun~Jun"));
  EXPECT_TRUE((*db)->Columns(QStringLiteral("tblUserSettings"))->contains(QStringLiteral("AutoSurvey")));
  const QStringList cache = QDir(install.paths().UserCacheFolder("Ann")).entryList(QDir::Files);
  ASSERT_EQ(cache.size(), 1);
  EXPECT_TRUE(cache[0].endsWith(QStringLiteral(".ccc")));
  EXPECT_NE(cache[0], QStringLiteral("0305.ccc"));
}

// Run by hand, it tells through its exit status that it left a database as
// it was.
TEST(Upgrader, ExitsNonZeroWhenItSkippedADatabase) {
  test::TempInstall install;
  install.AddUser(QStringLiteral("Ann"));
  QFile zero(install.paths().UserDatabase(QStringLiteral("zero")));
  ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
  zero.close();
  ProgramSettings settings;
  settings.SetText(settings_keys::kInstallPath, install.root());
  auto run = [] {
    QProcess upgrader;
    upgrader.start(QStringLiteral(BRINDALE_TOOLS_DIR "/upgrader"), {});
    EXPECT_TRUE(upgrader.waitForFinished(60000));
    return std::pair{upgrader.exitCode(), QString::fromUtf8(upgrader.readAllStandardError())};
  };

  const auto [skippedStatus, skippedErr] = run();
  EXPECT_EQ(skippedStatus, 1);
  EXPECT_TRUE(skippedErr.startsWith(QStringLiteral("upgrader: skipped zero.dat: "))) << skippedErr.toStdString();
  EXPECT_EQ(QFileInfo(zero.fileName()).size(), 0);

  ASSERT_TRUE(QFile::remove(zero.fileName()));
  const auto [cleanStatus, cleanErr] = run();
  EXPECT_EQ(cleanStatus, 0);
  EXPECT_TRUE(cleanErr.isEmpty()) << cleanErr.toStdString();
  settings.Remove(settings_keys::kInstallPath);
}

}  // namespace
}  // namespace brindale
