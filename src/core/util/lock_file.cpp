#include "core/util/lock_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

namespace brindale {
namespace {

// A lock file is empty for the moment between its making and its holder's
// taking the system's lock on it.
constexpr qint64 kMakingMs = 2000;

bool BeingMade(const QString& path) {
  const QFileInfo info(path);
  return info.size() == 0 && qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < kMakingMs;
}

}  // namespace

bool TryLockTakingOverStale(QLockFile& lock) {
  lock.setStaleLockTime(0);  // age says nothing of a job that may run for an hour
  if (lock.tryLock(0)) return true;
  if (lock.error() != QLockFile::LockFailedError || BeingMade(lock.fileName())) return false;
  // Removes the file only where no process holds the system's lock on it.
  return lock.removeStaleLockFile() && lock.tryLock(0);
}

}  // namespace brindale
