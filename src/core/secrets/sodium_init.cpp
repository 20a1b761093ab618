#include "core/secrets/sodium_init.h"

#include <sodium.h>

#include <cstdlib>

namespace brindale::secrets {

void EnsureSodium() {
  // Fails only without a source of random numbers; nothing can be sealed then.
  static const bool ready = sodium_init() >= 0;
  if (!ready) std::abort();
}

}  // namespace brindale::secrets
