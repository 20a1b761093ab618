#pragma once
// Resident memory and CPU time of a process, as the kernel counts them.
#include <QtGlobal>

namespace brindale::bench {

// In KiB; `pid` 0 for this process. 0 when it cannot be read.
long ResidentKiB(qint64 pid = 0);
// User and system CPU time so far, in seconds; 0 when it cannot be read.
double ProcessCpuSeconds(qint64 pid);

}  // namespace brindale::bench
