/*
 * Doubles a retry delay from its first value up to a cap.
 */
#include "core/windbreak/reconnect_delay.h"

#include <algorithm>

namespace brindale::windbreak {

int ReconnectDelay::NextMs() {
  // With the defaults: 250, 500, 1000, 2000, 4000, then 5000 on every later call.
  nextMs_ = nextMs_ == 0 ? firstMs_ : std::min(longestMs_, nextMs_ * 2);
  return nextMs_;
}

}  // namespace brindale::windbreak
