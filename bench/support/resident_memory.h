#pragma once
// Resident memory of a process, as the kernel counts it.
#include <QtGlobal>

namespace brindale::bench {

// In KiB; `pid` 0 for this process. 0 when it cannot be read.
long ResidentKiB(qint64 pid = 0);

}  // namespace brindale::bench
