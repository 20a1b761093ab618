// brindale-cli backup and restore as processes: a copy taken, the database
// changed, the copy put back (the database as it was kept), and what is
// refused with nothing changed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "core/upgrade/schema_steps.h"
#include "support/cli_run.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// Both users exist, but every command acts on ann, whose database starts with one daily event,
// "Dentist"; bob's database serves as a target that must stay untouched.
class BackupCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ann_ = install_.AddUser("ann");
    bob_ = install_.AddUser("bob");
    Add("Dentist");
  }
  // Run adds the user and the install folder to every call, so the tests only pass the
  // subcommand's own arguments.
  CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << "--user"
                                         << "ann"
                                         << "--install" << install_.root());
  }
  void Add(const char* subject) {
    auto db = storage::Database::Open(ann_);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE((*db)
                    ->Execute("INSERT INTO tblEvents (type, description, Time) VALUES ('daily', ?, "
                              "'2026-12-14 09:00:00')",
                              {subject})
                    .ok());
  }
  // On an unreadable file this returns a marker list rather than failing, so a comparison still
  // reports what it found.
  static QStringList Events(const QString& path) {
    auto db = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
    return db ? test::RowTexts(**db, "SELECT description FROM tblEvents WHERE type = 'daily' ORDER BY EventID")
              : QStringList{"unreadable"};
  }
  // Returns "(none)" when the file cannot be opened, so byte comparisons stay meaningful.
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }

  test::TempInstall install_;
  QTemporaryDir dir_;
  QString ann_, bob_;
};

TEST_F(BackupCli, ACopyPutBackReplacesTheDatabaseAndKeepsItAsItWas) {
  const QString copy = dir_.filePath("ann.backup");
  const CliRun backup = Run("backup", {"--out", copy});
  ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
  EXPECT_EQ(backup.out, "Backed up ann to " + copy + "\n");
  // The backup must not be readable by group or others.
  EXPECT_EQ(QFileInfo(copy).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  // Changing the database after the backup lets the restore be seen to undo it.
  Add("Deleted by mistake");

  const CliRun restore = Run("restore", {copy});
  ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
  EXPECT_TRUE(restore.out.startsWith("Restored ann from " + copy + "; the database as it was is kept as "))
      << restore.out.toStdString();
  EXPECT_EQ(Events(ann_), QStringList{"Dentist"});
  // The path of the kept database is the text after " is kept as ", trimmed of the line end.
  const QString kept = restore.out.section(" is kept as ", 1).trimmed();
  // The kept file holds the state just before the restore, both events included.
  EXPECT_EQ(Events(kept), (QStringList{"Dentist", "Deleted by mistake"}));
  EXPECT_TRUE(kept.startsWith(install_.paths().UserFolder("ann") + "backups/")) << kept.toStdString();
}

TEST_F(BackupCli, WhatIsNoCopyOfThisUsersDatabaseIsRefusedUnchanged) {
  const QString newer = dir_.filePath("newer.backup");
  ASSERT_EQ(Run("backup", {"--out", newer}).exitCode, 0);
  {
    auto db = storage::Database::Open(newer);
    // Raising user_version one past the current schema makes this copy look written by a newer
    // program.
    ASSERT_TRUE((*db)->Execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentSchemaVersion() + 1)).ok());
  }
  QFile garbage(dir_.filePath("garbage.backup"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(4096, 'g'));
  garbage.close();
  // A link to bob's database is refused as one of the program's own user files.
  ASSERT_TRUE(QFile::link(bob_, dir_.filePath("link to bob")));
  const struct {
    const char* file;
    const char* says;
  } refused[] = {
      {"garbage.backup", "is not a Brindale database"},
      {"newer.backup", "was written by a newer version of Brindale"},
      {"link to bob", "is one of Brindale's own user files"},
      {"missing.backup", "does not exist"},
  };
  const QByteArray before = Bytes(ann_);
  for (const auto& r : refused) {
    SCOPED_TRACE(r.file);
    const CliRun run = Run("restore", {dir_.filePath(r.file)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(r.says)) << run.err.toStdString();
  }
  // After the refusals ann's database is byte for byte unchanged, and no backups folder was made
  // for a kept copy.
  EXPECT_EQ(Bytes(ann_), before);
  EXPECT_FALSE(QFileInfo::exists(install_.paths().UserFolder("ann") + "backups"));

  // A backup never writes over a database or into users/.
  for (const QString& out : {bob_, install_.paths().UserFolder("ann") + "copy.dat"}) {
    SCOPED_TRACE(out.toStdString());
    const CliRun run = Run("backup", {"--out", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("is one of Brindale's own user files")) << run.err.toStdString();
  }
  // Bob's database still has no daily events, so the refused backup did not write over it.
  EXPECT_EQ(Events(bob_), QStringList{});
}

}  // namespace
}  // namespace brindale
