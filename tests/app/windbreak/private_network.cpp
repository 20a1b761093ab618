// Every test of this program talks to a real browser: the whole program
// moves into a network namespace of its own, where only loopback exists,
// before anything else runs.
#include "support/chromium_peer.h"

namespace {
[[maybe_unused]] const bool kPrivate = brindale::test::EnterPrivateNetwork();
}
