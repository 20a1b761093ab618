// brindale-cli render as a process: where the picture may go and what is
// said when it cannot be written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/cli_run.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// stat follows symbolic links and reports false when it fails.
bool IsFifo(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Each test gets a fresh install with user "ann". Args renders March 2004 to the given path.
class RenderCli : public ::testing::Test {
 protected:
  void SetUp() override { install.AddUser("ann"); }
  QStringList Args(const QString& out) const {
    return {"2004-03", "--user", "ann", "--out", out, "--install", install.root()};
  }

  test::TempInstall install;
};

TEST_F(RenderCli, ThePictureReplacesARegularFileAndNothingElse) {
  const QString png = install.root() + "month.png";
  QFile old(png);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older picture");
  old.close();
  const CliRun made = test::RunCli("render", Args(png));
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // The old text is gone, and the file now begins with PNG data.
  EXPECT_TRUE(old.readAll().startsWith("\x89PNG"));

  // A pipe or a folder would be replaced by a file by the rename.
  const QString fifo = install.root() + "pipe.png";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = install.root() + "folder.png";
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& target : {fifo, folder}) {
    SCOPED_TRACE(target.toStdString());
    const CliRun run = test::RunCli("render", Args(target));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("render: \"%1\" is not a regular file; it is left as it is\n").arg(target));
  }
  EXPECT_TRUE(IsFifo(fifo));
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(RenderCli, AWriteThatFailsIsReported) {
  const QString folder = install.root() + "read-only";
  ASSERT_TRUE(QDir().mkpath(folder));
  // With read and search rights only, nothing can be created in the folder. The write rights are
  // given back straight after the run, before any expectation, so the temporary install can still
  // be removed.
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  const CliRun run = test::RunCliBoundByFileModes("render", Args(folder + "/month.png"));
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, QStringLiteral("render: \"%1/month.png\" cannot be written: Permission denied\n").arg(folder));
  // No partial or temporary file, hidden or not, was left in the folder.
  EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

}  // namespace
}  // namespace brindale
