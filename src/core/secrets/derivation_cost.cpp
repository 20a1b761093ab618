#include "core/secrets/derivation_cost.h"

#include <sodium.h>

#include <QByteArray>
#include <QList>
#include <atomic>
#include <mutex>

namespace brindale::secrets {
namespace {
// Measured on the development machine: about 100 ms a derivation.
constexpr unsigned long long kProductPasses = 3;
constexpr std::size_t kProductMemory = std::size_t{64} << 20;
// Carries a cost set by a test program to the programs it starts (the
// command line run as a process), so they make cheap secrets too.
constexpr char kCostVariable[] = "BRINDALE_DERIVATION_COST";

std::atomic<unsigned long long> gPasses{kProductPasses};
std::atomic<std::size_t> gMemory{kProductMemory};

DerivationCost Bounded(DerivationCost cost) {
  if (cost.passes < crypto_pwhash_OPSLIMIT_MIN) cost.passes = crypto_pwhash_OPSLIMIT_MIN;
  if (cost.memoryBytes < crypto_pwhash_MEMLIMIT_MIN) cost.memoryBytes = crypto_pwhash_MEMLIMIT_MIN;
  return cost;
}

void Store(DerivationCost cost) {
  gPasses = cost.passes;
  gMemory = cost.memoryBytes;
}

// "passes,bytes" from a parent test program; anything else leaves the
// product's cost.
void ReadInheritedCost() {
  const QList<QByteArray> fields = qgetenv(kCostVariable).split(',');
  if (fields.size() != 2) return;
  bool passesOk = false, memoryOk = false;
  const DerivationCost cost{fields[0].toULongLong(&passesOk), std::size_t(fields[1].toULongLong(&memoryOk))};
  if (passesOk && memoryOk) Store(Bounded(cost));
}

std::once_flag gInherited;
}  // namespace

DerivationCost ProductDerivationCost() { return {kProductPasses, kProductMemory}; }

DerivationCost CurrentDerivationCost() {
  std::call_once(gInherited, ReadInheritedCost);
  return {gPasses.load(), gMemory.load()};
}

void SetDerivationCost(DerivationCost cost) {
  std::call_once(gInherited, [] {});
  const DerivationCost bounded = Bounded(cost);
  Store(bounded);
  qputenv(kCostVariable, QByteArray::number(bounded.passes) + ',' + QByteArray::number(quint64(bounded.memoryBytes)));
}

}  // namespace brindale::secrets
