#include "core/accounts/accounts_lock.h"

namespace brindale {
namespace {
constexpr int kWaitMs = 30000;
}  // namespace

Result<AccountsLock> LockAccounts(const InstallPaths& paths, int code, const QString& title) {
  auto lock = std::make_unique<QLockFile>(paths.AccountsLockFile());
  // Stale only when its process is gone: a slow change is waited for, never
  // broken into.
  lock->setStaleLockTime(0);
  if (lock->tryLock(kWaitMs)) return lock;
  if (lock->error() == QLockFile::LockFailedError)
    return MakeError(code, QStringLiteral("Another program is adding or deleting a user.  Please try again."), title);
  return MakeError(
      code,
      QStringLiteral("Users cannot be added or deleted: the folder \"%1\" cannot be written.").arg(paths.UsersFolder()),
      title);
}

}  // namespace brindale
