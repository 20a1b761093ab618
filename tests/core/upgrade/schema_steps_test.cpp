// Every program opens a user database through one door that brings an older
// layout up to date (after a copy), refuses a newer one untouched, and
// leaves a current one unwritten.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/secrets/book_key.h"
#include "core/storage/database.h"
#include "core/upgrade/schema_steps.h"
#include "build_paths.h"
#include "support/row_texts.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// If the file cannot be opened, a fixed marker text is returned, so a missing file never equals
// real contents.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The layout version held in SQLite's user_version, or -1 when the file cannot be opened.
int VersionOf(const QString& path) {
  auto db = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
  return db ? (*db)->Scalar("PRAGMA user_version")->toInt() : -1;
}

// Stops at the first failing statement; ASSERT returns from this helper only.
void Apply(const QString& path, const QStringList& statements) {
  auto db = storage::Database::Open(path);
  ASSERT_TRUE(db.ok());
  for (const QString& sql : statements) ASSERT_TRUE((*db)->Execute(sql).ok()) << sql.toStdString();
}

// What a database holds, schema and rows, for "left exactly as it was".
QStringList Contents(const QString& path) {
  // Gathers the schema text of every table, index and trigger, the event rows and the version, so
  // any change to layout, data or numbering shows as a difference.
  auto db = storage::Database::Open(path, storage::Database::Mode::ReadOnly);
  if (!db) return {"unreadable"};
  QStringList all = test::RowTexts(**db, "SELECT name, sql FROM sqlite_master ORDER BY name");
  all << test::RowTexts(**db, "SELECT description, Time FROM tblEvents ORDER BY EventID");
  all << QString::number((*db)->Scalar("PRAGMA user_version")->toInt());
  return all;
}

class SchemaSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    ann_ = install_.AddUser("Ann");
    Apply(ann_, {"INSERT INTO tblEvents (type, description, Time) VALUES ('daily', 'Dentist', '2026-12-14 09:00:00')"});
  }
  test::TempInstall install_;
  QString ann_;
};

// Layouts older versions left, each as the versions before numbering read: 0.
TEST_F(SchemaSteps, EachOlderLayoutIsBroughtUpToDateAfterACopyIsKept) {
  // Each layout is made by undoing later changes on a current database and then stamping a
  // version. 0 is the default and is what unnumbered databases read; the last case is numbered 5.
  const struct {
    const char* name;
    QStringList statements;
    int version = 0;
  } layouts[] = {
      {"before expenses and mileage",
       {"DROP TABLE tblExpenses", "DROP TABLE tblMiles", "ALTER TABLE tblUserSettings DROP COLUMN AutoSurvey",
        "ALTER TABLE tblUserSettings DROP COLUMN PasswordKey", "DROP TABLE tblSyncItems", "DROP TABLE tblSyncAccount",
        "DROP INDEX idxEventsTypeTime",
        "UPDATE tblEvents SET Time = 'Day~2~Sun~Jun' WHERE description = 'Father''s Day'"}},
      {"before mail security", {"ALTER TABLE tblUserSettings DROP COLUMN SMTPSecurity", "DROP TABLE tblSyncItems"}},
      {"before sync", {"DROP TABLE tblSyncItems", "DROP TABLE tblSyncAccount"}},
      {"today's layout, unnumbered", {}},
      {"numbered, before daily backups", {"ALTER TABLE tblUserSettings DROP COLUMN AutoBackup"}, 5},
  };
  const int current = CurrentSchemaVersion();
  int user = 0;
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const QString path = install_.AddUser(QStringLiteral("Old%1").arg(++user));
    Apply(path, QStringList(layout.statements) << QStringLiteral("PRAGMA user_version = %1").arg(layout.version));
    // Taken after the downgrade, so the upgrade copy must equal this exact starting state.
    const QStringList before = Contents(path);

    auto db = OpenUserDatabase(path);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    EXPECT_EQ((*db)->Scalar("PRAGMA user_version")->toInt(), current);
    // Whatever a layout lacked, every table and column that any step adds must be present
    // afterwards.
    for (const char* table : {"tblExpenses", "tblMiles", "tblSyncAccount", "tblSyncItems"})
      EXPECT_TRUE((*db)->HasTable(table)) << table;
    for (const char* column : {"AutoSurvey", "PasswordKey", "SMTPSecurity", "AutoBackup"})
      EXPECT_TRUE((*db)->Columns("tblUserSettings")->contains(column)) << column;
    EXPECT_EQ(test::RowTexts(**db, "SELECT AutoBackup FROM tblUserSettings"), QStringList{"true"});
    // Only the oldest layout had this rule rewritten, yet every layout must end with the same
    // value.
    EXPECT_EQ(test::RowTexts(**db, "SELECT Time FROM tblEvents WHERE description = 'Father''s Day'"),
              QStringList{"Day~3~Sun~Jun"});
    // The handle is released before the copy is opened read-only.
    db->reset();
    // The copy's path is built from the version the database had before, so each layout's copy is
    // looked up by its own number.
    const QString copy = UpgradeBackupPath(path, layout.version);
    EXPECT_EQ(Contents(copy), before);
    // Neither group nor others may read the kept copy.
    EXPECT_EQ(QFileInfo(copy).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  }
}

// A database kept from the layout the last release wrote, with its rows and
// a password book entry sealed under the user's password ("secret").
TEST_F(SchemaSteps, TheLastReleasesDatabaseKeepsEveryRowAndSealedSecret) {
  const QString path = install_.paths().UserDatabase("Old");
  ASSERT_TRUE(QFile::copy(QStringLiteral(BRINDALE_SOURCE_DIR "/tests/fixtures/layout-5/Old.dat"), path));
  // Made owner-only so the copied fixture matches a user database the install would create.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_EQ(VersionOf(path), 5);
  auto db = OpenUserDatabase(path);
  ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
  EXPECT_EQ((*db)->Scalar("PRAGMA user_version")->toInt(), CurrentSchemaVersion());
  EXPECT_EQ(test::RowTexts(**db, "SELECT description, Time FROM tblEvents WHERE type <> 'holiday' ORDER BY EventID"),
            (QStringList{"Dentist|2026-12-14 09:00:00", "Choir|Week~1~Tue~19:30"}));
  EXPECT_EQ(test::RowTexts(**db, "SELECT display, email FROM tblAddresses"), QStringList{"Rex Miller|rex@example.org"});
  EXPECT_EQ(test::RowTexts(**db, "SELECT description FROM tblJournal"), QStringList{"Snow"});
  // The book key is unwrapped with the user's password and then opens the sealed entry, which
  // shows the upgrade left both the key and the sealed text usable.
  const auto key = secrets::UnwrapBookKey((*db)->Scalar("SELECT PasswordKey FROM tblUserSettings")->toString(), "secret");
  ASSERT_TRUE(key.has_value());
  const QString sealed = (*db)->Scalar("SELECT Password FROM tblPasswords")->toString();
  EXPECT_TRUE(secrets::IsSealed(sealed));
  EXPECT_EQ(secrets::OpenSealed(*key, "Password", sealed), QStringLiteral("hunter2"));
  EXPECT_EQ(test::RowTexts(**db, "SELECT AutoBackup FROM tblUserSettings"), QStringList{"true"});
}

// Two programs meeting the same old database at once (Tocsin's check and a
// login): one upgrades it, the other waits and finds it current; the copy
// kept is the database as it was.
TEST_F(SchemaSteps, TwoProgramsOpeningAnOldDatabaseAtOnceUpgradeItOnce) {
  // Both children start from the same old state and open at once. Each must succeed, and the
  // version 0 copy must still be the untouched original rather than a later state.
  Apply(ann_, {"DROP TABLE tblMiles", "PRAGMA user_version = 0"});
  const QStringList before = Contents(ann_);
  pid_t children[2];
  for (pid_t& child : children) {
    child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors and gtest teardown in the child; only the exit code carries the
    // result back.
    if (child == 0) ::_exit(OpenUserDatabase(ann_).ok() ? 0 : 1);
  }
  for (const pid_t child : children) {
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Each child must exit normally with code 0, meaning its OpenUserDatabase call succeeded.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(VersionOf(ann_), CurrentSchemaVersion());
  EXPECT_EQ(Contents(UpgradeBackupPath(ann_, 0)), before);
}

// Opening a current database must not write anything. The test expects no WAL content, identical
// bytes and no upgrade copy.
TEST_F(SchemaSteps, ACurrentDatabaseOpensWithoutAWrite) {
  ASSERT_EQ(VersionOf(ann_), CurrentSchemaVersion());
  { auto settle = storage::Database::Open(ann_); }  // the log folded back in
  const QByteArray before = Bytes(ann_);
  auto db = OpenUserDatabase(ann_);
  ASSERT_TRUE(db.ok());
  // QFileInfo reports 0 both for an empty -wal file and for an absent one; either means nothing
  // went through the log.
  EXPECT_EQ(QFileInfo(ann_ + "-wal").size(), 0);
  db->reset();
  EXPECT_EQ(Bytes(ann_), before);
  EXPECT_FALSE(QFileInfo::exists(UpgradeBackupPath(ann_, CurrentSchemaVersion())));
}

TEST_F(SchemaSteps, ADatabaseFromANewerVersionIsRefusedUntouched) {
  const int newer = CurrentSchemaVersion() + 1;
  // DELETE journal mode leaves no -wal or -shm file behind, so any side file found later was made
  // by the refused open.
  Apply(ann_, {QStringLiteral("PRAGMA user_version = %1").arg(newer), "PRAGMA journal_mode = DELETE"});
  const QByteArray before = Bytes(ann_);
  // Both the read-write open and the read-only open must be refused in the same way.
  for (const auto mode : {storage::Database::Mode::OpenExisting, storage::Database::Mode::ReadOnly}) {
    auto db = OpenUserDatabase(ann_, mode);
    ASSERT_FALSE(db.ok());
    EXPECT_EQ(db.error().message,
              QStringLiteral("The database \"%1\" was written by a newer version of Brindale (its layout is version "
                             "%2; this version knows up to version %3). It is left as it is.")
                  .arg(ann_)
                  .arg(newer)
                  .arg(CurrentSchemaVersion()));
  }
  EXPECT_EQ(Bytes(ann_), before);
  for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFileInfo::exists(ann_ + side)) << side;
}

// A step that fails half-way (here a trigger refuses the last step's
// change, after the earlier steps added tables and columns) undoes them all.
TEST_F(SchemaSteps, AFailedStepLeavesTheDatabaseAsItWasAndSaysSo) {
  // The trigger aborts any update on tblEvents. The upgrade therefore fails at the Father's Day
  // step after re-creating the dropped table and column, and all of it must be rolled back.
  Apply(ann_, {"DROP TABLE tblMiles", "ALTER TABLE tblUserSettings DROP COLUMN AutoSurvey",
               "CREATE TRIGGER stop BEFORE UPDATE ON tblEvents BEGIN SELECT RAISE(ABORT, 'refused here'); END",
               "PRAGMA user_version = 0"});
  const QStringList before = Contents(ann_);
  auto db = OpenUserDatabase(ann_);
  ASSERT_FALSE(db.ok());
  // The message names the database and the failing step, then ends by saying the database is
  // unchanged and where the version 0 copy is kept.
  EXPECT_TRUE(db.error().message.startsWith(QStringLiteral("The database \"%1\" could not be brought up to date (the "
                                                           "rule of Father's Day: ")
                                                .arg(ann_)))
      << db.error().message.toStdString();
  EXPECT_TRUE(db.error().message.endsWith(
      QStringLiteral("is left as it was. A copy from before is kept as \"%1\".").arg(UpgradeBackupPath(ann_, 0))));
  // Schema, trigger, rows and version all match the state before the attempt.
  EXPECT_EQ(Contents(ann_), before);
}

}  // namespace
}  // namespace brindale
