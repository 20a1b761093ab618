// A job's lock is taken over whenever no running process holds it, however
// its file was left, and never while one does.
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/util/lock_file.h"

namespace brindale {
namespace {

qint64 GonePid() {
  QProcess gone;
  gone.start(QStringLiteral("/bin/true"));
  gone.waitForFinished();
  return gone.processId() ? gone.processId() : 999999;
}

TEST(LockFile, ALockNoRunningProcessHoldsIsTakenOverAndAHeldOneNever) {
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const struct {
    const char* name;
    QByteArray content;  // written over the lock file; none: left as made
    bool held;           // a running holder keeps it
    bool old;            // its file last written an hour ago
    bool taken;
  } cases[] = {
      {"left by a killed process", QByteArray::number(GonePid()) + "\nbrindale-cli\n" + host + "\n", false, true, true},
      {"empty", "", false, true, true},
      {"garbage", "\x01\xff not a lock\n", false, true, true},
      {"from another host name", "1\nbrindale-cli\nelsewhere.example\n", false, true, true},
      {"from this host, its number now another program's", "1\nbrindale-cli\n" + host + "\n", false, true, true},
      {"empty, just made: its holder is about to lock it", "", false, false, false},
      {"held", {}, true, false, false},
      {"held, its file written over with garbage", "garbage\n", true, true, false},
      {"held, its file written over with another host name", "1\nbrindale-cli\nelsewhere.example\n", true, true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ann.dat.sync-lock"));
    QLockFile holder(path);
    if (c.held) {
      ASSERT_TRUE(holder.tryLock(0));
    }
    if (!c.content.isNull()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.content);
      if (c.old) {
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
      }
    }
    QLockFile lock(path);
    EXPECT_EQ(TryLockTakingOverStale(lock), c.taken);
    EXPECT_EQ(lock.isLocked(), c.taken);
  }
}

}  // namespace
}  // namespace brindale
