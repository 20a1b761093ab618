#pragma once
// The browser, the two local sites and the stopper every test here drives:
// alpha.test (with its sub-domains) on one port, beta.test on another,
// both serving an opener page that opens popups by script and by link.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/windbreak/popup_stopper.h"
#include "support/chromium_peer.h"
#include "support/devtools_driver.h"
#include "support/popup_rows.h"
#include "support/window_testing.h"

namespace brindale::test {

class BrowserSite : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Starts a stopper with these check marks, watching the shared browser.
  void StartStopper(const windbreak::PopupChecks& checks);
  // "http://HOST:PORT/PAGE" where HOST is on alpha's port unless it is beta.test.
  static QString Url(const QString& host, const QString& page);
  // Opens the opener page of `host` as the user would.
  OpenedPage OpenOpener(const QString& host);
  // Waits until the stopper has settled `count` popups in all.
  bool WaitForSettled(int count);
  // The browser's pages that `opener` opened.
  std::vector<navwatch::BrowserPage> PopupsOf(const QString& openerId);
  QString RequestLog() const { return alpha_->Log() + beta_->Log(); }

  static std::unique_ptr<ChromiumPeer> browser_;
  static std::unique_ptr<DevToolsDriver> driver_;

  FixedClock clock_{QDateTime(QDate(2026, 3, 15), QTime(12, 0))};
  HeldKey key_;
  WindowBench bench_;
  ProgramSettings mainSettings_;
  ProgramSettings settings_{QLatin1String(windbreak::kSettingsApplication)};
  std::unique_ptr<navwatch::BrowserMonitor> monitor_;
  std::unique_ptr<app::PopupStopper> stopper_;
  int settled_ = 0;
  QStringList opened_;  // pages to close after the test

 private:
  static std::unique_ptr<QTemporaryDir> site_;
  static std::unique_ptr<PageServer> alpha_;
  static std::unique_ptr<PageServer> beta_;
};

}  // namespace brindale::test
