#pragma once
// How much work (Argon2id passes and memory) turns a password or a secret
// answer into a verifier or a key. The product's cost makes one derivation
// take about a tenth of a second here, so guessing passwords from a copied
// file is slow; tests lower it through SetDerivationCost alone. What a
// verifier or a wrapped key was made with is stored beside it, so secrets
// made at one cost are checked and opened at any other.
#include <cstddef>

namespace brindale::secrets {

struct DerivationCost {
  unsigned long long passes = 0;
  std::size_t memoryBytes = 0;
};

DerivationCost ProductDerivationCost();
// The cost new verifiers and wrapped keys are made with.
DerivationCost CurrentDerivationCost();
// Only the test programs call this, with cheap figures; the programs they
// start as processes inherit the cost through the environment.
void SetDerivationCost(DerivationCost cost);

}  // namespace brindale::secrets
