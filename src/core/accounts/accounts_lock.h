#pragma once
// Adding and deleting users is one critical section across processes: the
// name check and the making or removing of a user's files happen while
// users/.accounts.lock is held, so two programs never interleave them. A
// lock left behind by a process that has died is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

#include "core/paths/install_paths.h"
#include "core/util/result.h"

namespace brindale {

using AccountsLock = std::unique_ptr<QLockFile>;

// Waits a while for another process to finish its change. The error carries
// `code` and `title`, so it reads as a refusal of the caller's own step.
Result<AccountsLock> LockAccounts(const InstallPaths& paths, int code, const QString& title);

}  // namespace brindale
