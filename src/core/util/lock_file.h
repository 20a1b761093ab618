#pragma once
// A lock file held for as long as a job runs, taken over when no running
// process holds it.
class QLockFile;

namespace brindale {

// QLockFile takes over a lock only when the lock names a process of this
// computer that is gone; an empty or unreadable lock (its writer killed
// before it wrote its name) or one written under another host name would
// stay for good. Whether a process still holds it is what the system's own
// lock on the file tells, and that is asked before any lock is taken over.
bool TryLockTakingOverStale(QLockFile& lock);

}  // namespace brindale
