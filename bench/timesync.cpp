// One synchronisation against the real local time server: connect, the
// server's 4 bytes, its close, the clock request. Mostly xinetd forking its
// internal service and the socket round trip, which is the point: the
// control's own work should not show.
#include <benchmark/benchmark.h>

#include "core/timesync/sync_runner.h"
#include "core/timesync/tickwell.h"
#include "support/fake_platform.h"
#include "support/time_peer.h"

namespace {

void BM_SyncAgainstLocalServer(benchmark::State& state) {
  brindale::test::XinetdTimeServer server;
  if (!server.Running()) {
    state.SkipWithError(server.Failure().toStdString().c_str());
    return;
  }
  brindale::test::FakeSystemClock clock;
  brindale::timesync::Tickwell tickwell(clock);
  tickwell.SetTimeServer("127.0.0.1");
  tickwell.SetTimeServerPort(server.Port());
  tickwell.SetUseBackupServer(false);
  for (auto _ : state) {
    const brindale::Result<qint64> outcome = brindale::timesync::RunSync(tickwell);
    if (!outcome) {
      state.SkipWithError(outcome.error().message.toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(*outcome);
  }
}
BENCHMARK(BM_SyncAgainstLocalServer)->Unit(benchmark::kMicrosecond);

}  // namespace
