#include <QCoreApplication>
#include <gtest/gtest.h>

#include "core/secrets/derivation_cost.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  brindale::test::PinTestEnvironment();
  // Verifiers and wrapped keys at the cheapest cost: each check would
  // otherwise take a tenth of a second.
  brindale::secrets::SetDerivationCost({1, 8192});
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
