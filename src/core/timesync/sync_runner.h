#pragma once
// One synchronisation run to its end while events keep running: for
// programs without a window to wait in (brindale-cli) and for benchmarks.
#include "core/util/result.h"

namespace brindale::timesync {

class Tickwell;

// The seconds the clock was off, or the Error the control raised last.
Result<qint64> RunSync(Tickwell& tickwell);

}  // namespace brindale::timesync
