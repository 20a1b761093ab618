/*
 * Drives the popup stopper against the shared real browser. A table of rows, each holding check
 * marks, an opener host and timed popup steps, runs through RunRow. For each step it advances the
 * fixed clock, sets the held Ctrl key, opens a popup through the driver by script or link, and
 * waits for the stopper to settle it. The row then checks the popups the browser still holds, the
 * blocked count, and that no blocked popup reached a page server. Further tests cover pages the
 * user opens, the permission window and its thirty-second default, the monitor's page events, and
 * a stopper started before any browser listens.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "app/windbreak/popup_permission_window.h"
#include "browser_site.h"

namespace brindale::test {
namespace {

using windbreak::PopupChecks;
using windbreak::PopupMode;

enum class How { Script, Link };

// One popup a page asks for: seconds after the one before, Ctrl held or
// not, by script or by a target=_blank link, which host it shows, and
// whether it should still be there at the end.
struct Step {
  // Added to the fixed clock before this step, so the spacing rule depends only on these values
  // and not on real time.
  double afterSeconds;
  bool control;
  How how;
  const char* host;  // "about:blank" for an empty popup
  // True means the popup must be among the opener's pages at the end; false counts it as blocked,
  // and its address must never appear in the request logs.
  bool stays;
};

struct BrowserRow {
  const char* name;
  PopupChecks checks;
  const char* openerHost;
  std::vector<Step> steps;
};

constexpr auto kScript = How::Script;
constexpr auto kLink = How::Link;

class PopupsInTheBrowser : public BrowserSite {
 protected:
  void RunRow(const BrowserRow& row, int number) {
    SCOPED_TRACE(row.name);
    // Zeroed so that WaitForSettled(i + 1) counts only this row's popups.
    settled_ = 0;
    // Replaces the previous row's monitor and stopper with ones holding this row's check marks.
    StartStopper(row.checks);
    const OpenedPage opener = OpenOpener(QString::fromUtf8(row.openerHost));
    QStringList stayed, closed;
    int blocked = 0;
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      const Step& step = row.steps[i];
      // Seconds become whole milliseconds, for example 6.5 to 6500 and 0.6 to 600.
      clock_.Set(clock_.Now().addMSecs(qRound64(step.afterSeconds * 1000)));
      key_.down = step.control;
      const QString host = QString::fromUtf8(step.host);
      // about:blank is passed as is. Any other popup address carries the row and step in its
      // query, for example row=3&step=1, so it stays unique in request logs that accumulate across
      // rows and tests.
      const QString url = host == QStringLiteral("about:blank")
                              ? host
                              : Url(host, QStringLiteral("popup.html?row=%1&step=%2").arg(number).arg(i));
      const QString call =
          step.how == How::Script ? QStringLiteral("openPopup('%1')") : QStringLiteral("clickLink('%1')");
      // The address is embedded in single quotes inside the call evaluated in the opener's
      // session.
      const QString ran = driver_->Run(opener.sessionId, call.arg(url));
      if (qEnvironmentVariableIsSet("NAVWATCH_DEBUG")) qDebug() << "ran" << call.arg(url) << ran;
      // Each popup must settle before the next step starts, so the settled count always equals the
      // steps done.
      ASSERT_TRUE(WaitForSettled(int(i) + 1)) << "popup " << i << " was never settled";
      (step.stays ? stayed : closed) << url;
      blocked += step.stays ? 0 : 1;
    }
    // What the browser ended up with: the allowed popups loaded, nothing else.
    auto urls = [&] {
      QStringList now;
      for (const auto& page : PopupsOf(opener.targetId)) now << page.url;
      now.sort();
      return now;
    };
    // Both sides are sorted, so the order in which popups opened does not matter.
    stayed.sort();
    EXPECT_TRUE(SpinEventsUntil([&] { return urls() == stayed; }))
        << "the browser has " << urls().join(u' ').toStdString() << "\nexpected " << stayed.join(u' ').toStdString();
    EXPECT_EQ(stopper_->BlockedCount(), blocked);
    const QString requests = RequestLog();
    for (const QString& url : closed) {
      // Blank popups never reach a server, so only http addresses are looked up in the logs.
      if (!url.startsWith(QStringLiteral("http"))) continue;
      // Only the part from /popup.html on is searched; its row and step query make the match
      // unique.
      EXPECT_FALSE(requests.contains(url.mid(url.indexOf(QStringLiteral("/popup.html")))))
          << "a blocked popup loaded " << url.toStdString();
    }
    // Released stopper first, then the monitor it was built on, before the next row's
    // StartStopper.
    stopper_.reset();
    monitor_.reset();
  }
};

TEST_F(PopupsInTheBrowser, EachRowEndsWithTheBrowserHoldingOnlyTheAllowedPopups) {
  // Steps are spaced cumulatively. In the defaults row the popups come at 0, 3, 9.5 and 10.1
  // seconds: the first is allowed, the next two fall within ten seconds of it, and the last is
  // more than ten seconds after it. In the ten-seconds-and-same-domain row, the same-domain popup
  // at one second is still blocked because the spacing refuses it.
  const BrowserRow rows[] = {
      {"defaults: one popup per ten seconds",
       PopupChecks{},
       "alpha.test",
       {{0, false, kScript, "alpha.test", true},
        {3, false, kScript, "alpha.test", false},
        {6.5, false, kLink, "alpha.test", false},
        {0.6, false, kScript, "alpha.test", true}}},
      {"block all: script and link",
       Mode(PopupMode::BlockAll),
       "alpha.test",
       {{0, false, kScript, "alpha.test", false}, {0, true, kLink, "beta.test", false}}},
      {"allow all: twice at once",
       Mode(PopupMode::AllowAll),
       "alpha.test",
       {{0, false, kScript, "alpha.test", true}, {0, false, kLink, "beta.test", true}}},
      {"Ctrl option only",
       Options(false, false, true),
       "alpha.test",
       {{0, true, kScript, "beta.test", true},
        {0, false, kScript, "alpha.test", false},
        {0, true, kLink, "alpha.test", true}}},
      {"same domain only: a sub-domain stays, another domain and a blank page go",
       Options(false, true, false),
       "alpha.test",
       {{0, false, kScript, "www.alpha.test", true},
        {0, false, kLink, "alpha.test", true},
        {0, false, kScript, "beta.test", false},
        {0, false, kScript, "about:blank", false}}},
      {"same domain from another domain",
       Options(false, true, false),
       "beta.test",
       {{0, false, kScript, "alpha.test", false}, {0, false, kLink, "beta.test", true}}},
      {"ten seconds and same domain: a popup the spacing refuses is blocked, same domain or not",
       Options(true, true, false),
       "alpha.test",
       {{0, false, kScript, "beta.test", true},
        {1, false, kScript, "www.alpha.test", false},
        {1, false, kScript, "beta.test", false}}},
      {"no option checked", Options(false, false, false), "alpha.test", {{0, true, kScript, "alpha.test", false}}},
  };
  // The row number goes into each popup address to keep rows apart in the logs.
  int number = 0;
  for (const BrowserRow& row : rows) RunRow(row, number++);
}

// The opener opened through the driver counts as a page the user opened, so BlockAll must leave it
// alone.
TEST_F(PopupsInTheBrowser, PagesTheUserOpensAreNeverHeldEvenWhenEveryPopupIsBlocked) {
  StartStopper(Mode(PopupMode::BlockAll));
  const OpenedPage page = OpenOpener(QStringLiteral("beta.test"));  // waits until it has loaded
  // Reading the title proves the page loaded and was not closed.
  EXPECT_EQ(driver_->Run(page.sessionId, QStringLiteral("document.title")), QStringLiteral("Opener page"));
  EXPECT_EQ(stopper_->BlockedCount(), 0);
}

TEST_F(PopupsInTheBrowser, AnAnswerInThePermissionWindowDecidesAndNoAnswerBlocksAfterThirtySeconds) {
  StartStopper(Mode(PopupMode::PromptAll));
  const OpenedPage opener = OpenOpener(QStringLiteral("alpha.test"));
  const QString allowed = Url(QStringLiteral("alpha.test"), QStringLiteral("popup.html?asked=allow"));
  driver_->Run(opener.sessionId, QStringLiteral("openPopup('%1')").arg(allowed));
  // Waits until exactly one permission window is open for the first popup.
  ASSERT_TRUE(SpinEventsUntil([this] { return stopper_->OpenPrompts().size() == 1; }));
  app::PopupPermissionWindow* prompt = stopper_->OpenPrompts().front();
  EXPECT_EQ(prompt->SubjectLabel()->text(), QStringLiteral("Opener page?"));
  EXPECT_TRUE(LabelTexts(*prompt).contains(QStringLiteral("Would you like to allow a popup window triggerd by:")));
  EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Allow Popup?"));
  // Answering Allow settles the first popup.
  ClickButton(*prompt, "cmdAllow");
  ASSERT_TRUE(WaitForSettled(1));

  driver_->Run(
      opener.sessionId,
      QStringLiteral("clickLink('%1')").arg(Url(QStringLiteral("beta.test"), QStringLiteral("popup.html?asked=none"))));
  ASSERT_TRUE(SpinEventsUntil([this] { return stopper_->OpenPrompts().size() == 1; }));
  // Brings the fixed clock to 29 seconds since the second prompt, one second short of the default.
  clock_.Set(clock_.Now().addMSecs(29'000));
  // A never-true predicate just processes events for 600 ms, giving any timer a chance to fire.
  SpinEventsUntil([] { return false; }, 600);
  EXPECT_EQ(settled_, 1) << "still waiting for an answer after 29 seconds";
  // Reaching 30 seconds on the fixed clock is what settles the unanswered prompt, so the deadline
  // is measured on the program clock.
  clock_.Set(clock_.Now().addMSecs(1'000));
  ASSERT_TRUE(WaitForSettled(2));

  // Only the allowed popup remains, and the unanswered one never made a request.
  EXPECT_TRUE(SpinEventsUntil([&] {
    const auto popups = PopupsOf(opener.targetId);
    return popups.size() == 1 && popups.front().url == allowed;
  }));
  EXPECT_EQ(stopper_->BlockedCount(), 1);
  EXPECT_FALSE(RequestLog().contains(QStringLiteral("asked=none")));
}

TEST_F(PopupsInTheBrowser, TheMonitorReportsPagesAsTheyOpenChangeAndClose) {
  // A monitor of its own, separate from the fixture's monitor_ and stopper.
  navwatch::BrowserMonitor monitor(browser_->Address());
  QStringList events;
  using navwatch::BrowserMonitor;
  using navwatch::BrowserPage;
  QObject::connect(&monitor, &BrowserMonitor::BrowserCreated, [&](const BrowserPage&) { events << "created"; });
  QObject::connect(&monitor, &BrowserMonitor::NavigateComplete, [&](const BrowserPage&, const QString& url) {
    if (url.endsWith(QStringLiteral("popup.html"))) events << "navigated";
  });
  QObject::connect(&monitor, &BrowserMonitor::BrowserDestroyed, [&](const BrowserPage&) { events << "destroyed"; });
  // Allows every popup request, so nothing is held while the monitor is enabled.
  QObject::connect(&monitor, &BrowserMonitor::NewWindow,
                   [&](const navwatch::PopupRequest& request) { monitor.Allow(request.popupId); });
  monitor.SetEnabled(true);
  ASSERT_TRUE(SpinEventsUntil([&] { return monitor.Connected(); }));
  // Counts pages already open, for example from earlier tests, so only this test's changes are
  // compared.
  const std::size_t before = monitor.Browsers().size();
  events.clear();  // the pages open before

  const OpenedPage page = OpenOpener(QStringLiteral("alpha.test"));
  EXPECT_TRUE(SpinEventsUntil([&] { return monitor.Browsers().size() == before + 1; }));
  // Navigates the opener itself; the trailing 1 gives the script a plain result.
  driver_->Run(page.sessionId, QStringLiteral("location.href = 'popup.html'; 1"));
  // Chromium tells of a new title only now and then; a new address always.
  EXPECT_TRUE(SpinEventsUntil([&] { return events.contains("navigated"); }));
  // Closing the page must bring the count back and report exactly one creation and one
  // destruction.
  driver_->Close(page.targetId);
  EXPECT_TRUE(SpinEventsUntil([&] { return monitor.Browsers().size() == before; }));
  EXPECT_EQ(events.count("created"), 1);
  EXPECT_EQ(events.count("destroyed"), 1);

  // Once disabled, the monitor reports no events and lists no pages.
  monitor.SetEnabled(false);
  events.clear();
  // Recorded in opened_, so TearDown closes it.
  const OpenedPage unseen = OpenOpener(QStringLiteral("alpha.test"));
  EXPECT_EQ(driver_->Run(unseen.sessionId, QStringLiteral("document.title")), QStringLiteral("Opener page"));
  EXPECT_TRUE(events.isEmpty()) << "events while disabled";
  EXPECT_TRUE(monitor.Browsers().empty());
}

TEST_F(PopupsInTheBrowser, WithoutABrowserTheStopperWaitsAndWatchesItOnceItComes) {
  // A port nobody listens on, so the monitor starts unconnected.
  const quint16 port = UnusedLoopbackPort();
  mainSettings_.SetText(QLatin1String(settings_keys::kInstallPath), bench_.install.root());
  // Built without StartStopper, so the stopper runs on the default marks left by SetUp's file
  // removal.
  monitor_ = std::make_unique<navwatch::BrowserMonitor>(QStringLiteral("127.0.0.1:%1").arg(port));
  monitor_->SetReconnectDelay(windbreak::ReconnectDelay(50, 200));
  stopper_ = std::make_unique<app::PopupStopper>(bench_.Context(), settings_, mainSettings_, *monitor_, key_);
  // Lets the monitor fail and retry for 500 ms before the tip is checked.
  SpinEventsUntil([] { return false; }, 500);
  EXPECT_FALSE(monitor_->Connected());
  EXPECT_EQ(stopper_->Tip(), QStringLiteral("Brindale Windbreaker™ -- No browser at 127.0.0.1:%1").arg(port));

  // A browser arriving late on the watched port.
  auto late = std::make_unique<ChromiumPeer>(port);
  ASSERT_TRUE(late->running());
  // Allows up to 15000 ms for a reconnect attempt to find it.
  ASSERT_TRUE(SpinEventsUntil([this] { return monitor_->Connected(); }, 15000));
  EXPECT_EQ(stopper_->Tip(), QStringLiteral("Brindale Windbreaker™"));
  // Stopping the browser must drop the connection and bring back the no-browser tip.
  late.reset();
  EXPECT_TRUE(SpinEventsUntil([this] { return !monitor_->Connected(); }));
  EXPECT_TRUE(stopper_->Tip().contains(QStringLiteral("No browser at")));
}

}  // namespace
}  // namespace brindale::test
