#pragma once
// What the sync tests against Radicale share: the server (with the
// sync-collection report or without, by the test's parameter), a user
// "ann" in a throw-away install, the password in a file, `brindale-cli
// sync` and the second clients that change the server's side.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/radicale_peer.h"
#include "support/temp_install.h"

namespace brindale::test {

inline const QString kSyncAccount = QStringLiteral("ann");
inline const QString kSyncPassword = QStringLiteral("s3cret:pw");
inline const QString kLatin1Mark = QStringLiteral("(Latin-1)");

class RadicaleSyncTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Running()) << server_.Failure().toStdString();
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    ann_ = *db;
    ASSERT_TRUE(dir_.isValid());
    QFile file(PasswordFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSyncPassword.toUtf8() + "\n");
  }
  QString PasswordFile() const { return dir_.filePath("password"); }
  QStringList SyncArgs() const {
    return {"--user",          "ann",          "--server",  server_.Url(),  "--account", kSyncAccount,
            "--password-file", PasswordFile(), "--install", install_.root()};
  }
  CliRun Sync(const QStringList& more = {}) const { return RunCli("sync", SyncArgs() + more); }

  // Runs `script` of this folder against the server; its output's lines.
  QStringList Client(const char* script, const QStringList& args) const {
    QProcess python;
    python.start("/usr/bin/python3",
                 QStringList{QStringLiteral(BRINDALE_SOURCE_DIR "/tests/programs/sync_cli/") + QLatin1String(script),
                             server_.Url(), kSyncAccount, kSyncPassword} +
                     args);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << args.join(' ').toStdString() << ": "
                                    << python.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    return text.isEmpty() ? QStringList() : text.split('\n');
  }

  // An item whose text holds kLatin1Mark is kept as a server that stores
  // the bytes it was given keeps a card in Latin-1.
  RadicalePeer server_{kSyncAccount, kSyncPassword, GetParam(), {"--latin1", kLatin1Mark}};
  TempInstall install_;
  QTemporaryDir dir_;
  std::shared_ptr<storage::Database> ann_;
};

}  // namespace brindale::test
