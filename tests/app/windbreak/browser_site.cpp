/*
 * Builds the shared fixture behind the popup tests. Once per suite it writes two HTML pages into a
 * temporary folder, serves that folder from two local page servers, and launches a browser with a
 * DevTools driver attached only when the browser runs. These static objects outlive every test.
 * Each test then gets cleared stopper settings, a fixed program clock and, through StartStopper, a
 * fresh monitor and stopper. Pages opened through OpenOpener are recorded so TearDown can close
 * them and the popups they spawned.
 */
#include "browser_site.h"

#include <cstdio>

namespace brindale::test {

// Created in SetUpTestSuite and released in TearDownTestSuite, so every test in the suite shares
// one browser, driver and pair of servers.
std::unique_ptr<ChromiumPeer> BrowserSite::browser_;
std::unique_ptr<DevToolsDriver> BrowserSite::driver_;
std::unique_ptr<QTemporaryDir> BrowserSite::site_;
std::unique_ptr<PageServer> BrowserSite::alpha_;
std::unique_ptr<PageServer> BrowserSite::beta_;

namespace {
// Each function returns 1, giving the evaluated call a plain result. clickLink reuses the
// target=_blank anchor so the popup comes from a link click rather than window.open.
const char kOpener[] = R"(<html><head><title>Opener page</title></head><body>
<a id="link" target="_blank" href="about:blank">link</a>
<script>
function openPopup(url) { window.open(url); return 1; }
function clickLink(url) { const a = document.getElementById('link'); a.href = url; a.click(); return 1; }
function openMany(url, n) { for (let i = 0; i < n; ++i) window.open(url + '?many=' + i); return 1; }
</script></body></html>
)";
const char kPopup[] = "<html><head><title>Popup page</title></head><body>Popup</body></html>\n";

// A failing ASSERT here returns only from this helper, so SetUpTestSuite goes on without the page.
void WritePage(const QString& path, const char* text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}
}  // namespace

void BrowserSite::SetUpTestSuite() {
  if (!InPrivateNetwork())
    std::fprintf(stderr, "No private network namespace here: the browser runs on the machine's loopback.\n");
  site_ = std::make_unique<QTemporaryDir>();
  WritePage(site_->filePath(QStringLiteral("opener.html")), kOpener);
  WritePage(site_->filePath(QStringLiteral("popup.html")), kPopup);
  // Both servers serve the same folder and differ only in port, which is how Url tells beta.test
  // from every other host.
  alpha_ = std::make_unique<PageServer>(site_->path());
  beta_ = std::make_unique<PageServer>(site_->path());
  browser_ = std::make_unique<ChromiumPeer>();
  // When the browser fails to start, driver_ stays null and SetUp fails each test.
  if (browser_->running()) driver_ = std::make_unique<DevToolsDriver>(browser_->Address());
}

void BrowserSite::TearDownTestSuite() {
  // Reset in reverse order: the driver before the browser it talks to, and the servers before the
  // folder they serve.
  driver_.reset();
  browser_.reset();
  beta_.reset();
  alpha_.reset();
  site_.reset();
}

void BrowserSite::SetUp() {
  ASSERT_TRUE(browser_ && browser_->running() && driver_) << "no browser to watch";
  // Without a settings file the stopper starts on default check marks unless StartStopper writes
  // others.
  QFile::remove(settings_.FilePath());
  mainSettings_.SetText(QLatin1String(settings_keys::kInstallPath), bench_.install.root());
  SetProgramClock(&clock_);
}

void BrowserSite::TearDown() {
  // The stopper was built on *monitor_, so it is released first.
  stopper_.reset();
  monitor_.reset();
  SetProgramClock(nullptr);
  if (!driver_) return;
  // Closes each recorded page and every page whose opener is a recorded page.
  for (const navwatch::BrowserPage& page : driver_->Pages())
    if (opened_.contains(page.id) || opened_.contains(page.openerId)) driver_->Close(page.id);
}

void BrowserSite::StartStopper(const windbreak::PopupChecks& checks) {
  // Written before the stopper is built, so the new stopper starts from these marks.
  windbreak::SavePopupChecks(settings_, checks);
  stopper_.reset();
  monitor_ = std::make_unique<navwatch::BrowserMonitor>(browser_->Address());
  // settled_ is a running total over the test; RunRow zeroes it per row.
  QObject::connect(monitor_.get(), &navwatch::BrowserMonitor::PopupSettled, [this] { ++settled_; });
  stopper_ = std::make_unique<app::PopupStopper>(bench_.Context(), settings_, mainSettings_, *monitor_, key_);
  ASSERT_TRUE(SpinEventsUntil([this] { return monitor_->Connected(); })) << "the monitor did not reach the browser";
}

QString BrowserSite::Url(const QString& host, const QString& page) {
  const quint16 port = host == QStringLiteral("beta.test") ? beta_->port() : alpha_->port();
  return QStringLiteral("http://%1:%2/%3").arg(host).arg(port).arg(page);
}

OpenedPage BrowserSite::OpenOpener(const QString& host) {
  OpenedPage page = driver_->Open(Url(host, QStringLiteral("opener.html")));
  opened_ << page.targetId;
  return page;
}

bool BrowserSite::WaitForSettled(int count) {
  // Compares against the running total, so callers pass cumulative counts rather than a count
  // since the call.
  return SpinEventsUntil([this, count] { return settled_ >= count; });
}

// Only direct children: pages opened by these popups are not included.
std::vector<navwatch::BrowserPage> BrowserSite::PopupsOf(const QString& openerId) {
  std::vector<navwatch::BrowserPage> popups;
  for (const navwatch::BrowserPage& page : driver_->Pages())
    if (page.openerId == openerId) popups.push_back(page);
  return popups;
}

}  // namespace brindale::test
