// The popup stopper against a real headless Chromium: how long a popup
// waits for its answer (from the browser telling of the new page to the
// browser confirming the close or the go-on), a page that opens 100 popups
// at once, and what the stopper costs while nothing happens.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

#include "app/windbreak/popup_stopper.h"
#include "build_paths.h"
#include "support/chromium_peer.h"
#include "support/devtools_driver.h"
#include "support/popup_rows.h"
#include "support/resident_memory.h"
#include "support/window_testing.h"

namespace brindale {
namespace {
[[maybe_unused]] const bool kPrivate = test::EnterPrivateNetwork();

const char kOpener[] = R"(<html><head><title>Opener</title></head><body><script>
function openPopup(url) { window.open(url); return 1; }
function openMany(url, n) { for (let i = 0; i < n; ++i) window.open(url + '?many=' + i); return 1; }
</script></body></html>
)";

// Runs the event loop until done(), looking every millisecond; no busy
// loop, so the browser being measured keeps its share of the two cores.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  look.setInterval(1);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  look.start();
  loop.exec();
  return done();
}

// The browser, a site and a stopper with the given mode, shared by a run.
struct Rig {
  explicit Rig(windbreak::PopupMode mode) {
    QFile page(site.filePath(QStringLiteral("opener.html")));
    page.open(QIODevice::WriteOnly);
    page.write(kOpener);
    page.close();
    QFile popup(site.filePath(QStringLiteral("popup.html")));
    popup.open(QIODevice::WriteOnly);
    popup.write("<html><title>Popup</title></html>");
    popup.close();
    server = std::make_unique<test::PageServer>(site.path());
    browser = std::make_unique<test::ChromiumPeer>();
    driver = std::make_unique<test::DevToolsDriver>(browser->Address());
    windbreak::SavePopupChecks(settings, test::Mode(mode));
    mainSettings.SetText(QLatin1String(settings_keys::kInstallPath), bench.install.root());
    monitor = std::make_unique<navwatch::BrowserMonitor>(browser->Address());
    QObject::connect(monitor.get(), &navwatch::BrowserMonitor::BrowserCreated, [this](const navwatch::BrowserPage& p) {
      if (!p.openerId.isEmpty()) created.insert(p.id, clock.nsecsElapsed());
    });
    QObject::connect(monitor.get(), &navwatch::BrowserMonitor::PopupSettled, [this](const QString& id, bool) {
      if (created.contains(id)) waits.push_back(double(clock.nsecsElapsed() - created.take(id)) / 1e6);
      ++settled;
    });
    stopper = std::make_unique<app::PopupStopper>(bench.Context(), settings, mainSettings, *monitor, key);
    // Connected after the stopper's own slot: runs once the stopper has answered.
    QObject::connect(monitor.get(), &navwatch::BrowserMonitor::NewWindow, [this](const navwatch::PopupRequest& r) {
      if (created.contains(r.popupId))
        toAnswer.push_back(double(clock.nsecsElapsed() - created.value(r.popupId)) / 1e6);
    });
    clock.start();
    WaitUntil([this] { return monitor->Connected(); });
    opener = driver->Open(Url(QStringLiteral("opener.html")));
  }
  ~Rig() {
    stopper.reset();
    monitor.reset();
  }
  QString Url(const QString& page) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(server->port()).arg(page);
  }

  QTemporaryDir site;
  std::unique_ptr<test::PageServer> server;
  std::unique_ptr<test::ChromiumPeer> browser;
  std::unique_ptr<test::DevToolsDriver> driver;
  test::WindowBench bench;
  test::HeldKey key;
  ProgramSettings mainSettings;
  ProgramSettings settings{QLatin1String(windbreak::kSettingsApplication)};
  std::unique_ptr<navwatch::BrowserMonitor> monitor;
  std::unique_ptr<app::PopupStopper> stopper;
  test::OpenedPage opener;
  QElapsedTimer clock;
  QHash<QString, qint64> created;
  std::vector<double> waits;     // from the new page to the browser's confirmation
  std::vector<double> toAnswer;  // from the new page to the stopper's answer
  int settled = 0;
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = std::size_t(std::min<double>(double(values.size() - 1), p * double(values.size() - 1) + 0.5));
  return values[at];
}

using bench::ProcessCpuSeconds;
using bench::ResidentKiB;

// 200 popups one after the other, each answered before the next.
void DecisionLatency(benchmark::State& state, windbreak::PopupMode mode) {
  Rig rig(mode);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      const int before = rig.settled;
      rig.driver->Run(rig.opener.sessionId,
                      QStringLiteral("openPopup('%1')").arg(rig.Url(QStringLiteral("popup.html?n=%1").arg(i))));
      WaitUntil([&] { return rig.settled > before; });
      if (mode == windbreak::PopupMode::AllowAll)  // keep the browser small
        for (const auto& page : rig.driver->Pages())
          if (page.openerId == rig.opener.targetId) rig.driver->Close(page.id);
    }
  }
  state.counters["popups"] = double(rig.waits.size());
  state.counters["median_ms"] = Percentile(rig.waits, 0.5);
  state.counters["p99_ms"] = Percentile(rig.waits, 0.99);
  state.counters["max_ms"] = Percentile(rig.waits, 1.0);
  state.counters["answer_median_ms"] = Percentile(rig.toAnswer, 0.5);
  state.counters["answer_p99_ms"] = Percentile(rig.toAnswer, 0.99);
}
BENCHMARK_CAPTURE(DecisionLatency, Block, windbreak::PopupMode::BlockAll)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecisionLatency, Allow, windbreak::PopupMode::AllowAll)->Iterations(1)->Unit(benchmark::kMillisecond);

// One page opens 100 popups in a loop, five times over: every one is
// blocked, the stopper's event loop keeps turning, its memory stays put.
void HundredPopupsInALoop(benchmark::State& state) {
  Rig rig(windbreak::PopupMode::BlockAll);
  qint64 longestGapNs = 0;
  QElapsedTimer gap;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGapNs = std::max(longestGapNs, gap.nsecsElapsed());
    gap.restart();
  });
  std::vector<long> resident;
  int left = 0;
  for (auto _ : state) {
    for (int round = 0; round < 5; ++round) {
      const int before = rig.settled;
      gap.start();
      ticker.start();
      rig.driver->Run(rig.opener.sessionId,
                      QStringLiteral("openMany('%1', 100)").arg(rig.Url(QStringLiteral("popup.html"))));
      WaitUntil([&] { return rig.settled >= before + 100; }, 60000);
      ticker.stop();
      // A closed page may still be listed for a moment after the close is confirmed.
      auto open = [&] {
        int n = 0;
        for (const auto& page : rig.driver->Pages()) n += page.openerId == rig.opener.targetId ? 1 : 0;
        return n;
      };
      WaitUntil([&] { return open() == 0; }, 5000);
      left += open();
      resident.push_back(ResidentKiB());
    }
  }
  state.counters["blocked"] = rig.stopper->BlockedCount();
  state.counters["popups_left_open"] = left;
  state.counters["longest_loop_gap_ms"] = double(longestGapNs) / 1e6;
  state.counters["median_ms"] = Percentile(rig.waits, 0.5);
  state.counters["p99_ms"] = Percentile(rig.waits, 0.99);
  state.counters["rss_after_first_KiB"] = double(resident.front());
  state.counters["rss_growth_KiB"] = double(resident.back() - resident.front());
}
BENCHMARK(HundredPopupsInALoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// The staged program doing nothing for five seconds: watching a browser,
// and waiting for one that is not there. CPU time from /proc.
void IdleCpu(benchmark::State& state, bool withBrowser) {
  std::unique_ptr<test::ChromiumPeer> browser;
  QString address = QStringLiteral("127.0.0.1:%1").arg(test::UnusedLoopbackPort());
  if (withBrowser) {
    browser = std::make_unique<test::ChromiumPeer>();
    address = browser->Address();
  }
  QTemporaryDir install;
  ProgramSettings().SetText(QLatin1String(settings_keys::kInstallPath), install.path() + u'/');
  ProgramSettings(QLatin1String(windbreak::kSettingsApplication))
      .SetText(QLatin1String(windbreak::kBrowserAddressKey), address);
  QProcess stopper;
  stopper.start(QStringLiteral(BRINDALE_STAGE_DIR "/extras/brindalewindbreak"));
  stopper.waitForStarted();
  WaitUntil([] { return false; }, 8000);  // started, connected or past the short first waits
  for (auto _ : state) {
    const double cpu = ProcessCpuSeconds(stopper.processId());
    QElapsedTimer wall;
    wall.start();
    WaitUntil([] { return false; }, 10000);
    state.counters["cpu_percent"] =
        100.0 * (ProcessCpuSeconds(stopper.processId()) - cpu) / (double(wall.nsecsElapsed()) / 1e9);
  }
  state.counters["rss_KiB"] = double(ResidentKiB(stopper.processId()));
  test::StopPeerProcess(stopper);
}
BENCHMARK_CAPTURE(IdleCpu, WatchingABrowser, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleCpu, NoBrowser, false)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindale
