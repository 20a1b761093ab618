#include "core/secrets/derivation_cost.h"

#include <sodium.h>

#include <atomic>

namespace brindale::secrets {
namespace {
// Measured on the development machine: about 100 ms a derivation.
constexpr unsigned long long kProductPasses = 3;
constexpr std::size_t kProductMemory = std::size_t{64} << 20;

std::atomic<unsigned long long> gPasses{kProductPasses};
std::atomic<std::size_t> gMemory{kProductMemory};
}  // namespace

DerivationCost ProductDerivationCost() { return {kProductPasses, kProductMemory}; }

DerivationCost CurrentDerivationCost() { return {gPasses.load(), gMemory.load()}; }

void SetDerivationCost(DerivationCost cost) {
  gPasses = cost.passes < crypto_pwhash_OPSLIMIT_MIN ? crypto_pwhash_OPSLIMIT_MIN : cost.passes;
  gMemory = cost.memoryBytes < crypto_pwhash_MEMLIMIT_MIN ? crypto_pwhash_MEMLIMIT_MIN : cost.memoryBytes;
}

}  // namespace brindale::secrets
