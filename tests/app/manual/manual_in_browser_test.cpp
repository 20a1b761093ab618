// The staged manual as a browser shows it: every page in a narrow window, a
// wide one and a wide one at 200 % zoom reads without scrolling sideways,
// its pictures load and fit, and the month view's call-outs stay on their
// picture. The browser runs in a network namespace of its own.
#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "support/chromium_peer.h"
#include "support/devtools_driver.h"

namespace brindale::test {
namespace {

[[maybe_unused]] const bool kPrivate = EnterPrivateNetwork();

// What is wrong with the page as laid out now, or nothing.
const char* const kLayoutFaults = R"js((() => {
  const width = document.documentElement.clientWidth;
  const faults = [];
  if (document.documentElement.scrollWidth > width)
    faults.push('the page is ' + document.documentElement.scrollWidth + ' px wide');
  for (const image of document.images) {
    const box = image.getBoundingClientRect();
    if (!image.complete || image.naturalWidth === 0) faults.push(image.getAttribute('src') + ' does not load');
    else if (box.left < 0 || box.right > width) faults.push(image.getAttribute('src') + ' runs out of the window');
  }
  for (const pin of document.querySelectorAll('.pin')) {
    const picture = pin.parentElement.querySelector('img').getBoundingClientRect();
    const box = pin.getBoundingClientRect();
    const x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    if (x < picture.left || x > picture.right || y < picture.top || y > picture.bottom)
      faults.push('call-out ' + pin.textContent + ' is off its picture');
  }
  if (parseFloat(getComputedStyle(document.body).fontSize) < 14) faults.push('the text is small');
  return faults.join('; ');
})())js";

struct Window {
  const char* name;
  int width;    // CSS pixels the page is laid out in
  double zoom;  // device pixels per CSS pixel
};

TEST(ManualInBrowser, ReadsInNarrowWideAndZoomedWindows) {
  ChromiumPeer browser;
  ASSERT_TRUE(browser.running());
  DevToolsDriver driver(browser.Address());
  const QDir manual(QStringLiteral(BRINDALE_STAGE_DIR "/data/help"));
  const QStringList pages = manual.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  ASSERT_GT(pages.size(), 10);
  const Window windows[] = {{"600 px", 600, 1}, {"1400 px", 1400, 1}, {"1400 px at 200 %", 700, 2}};
  for (const QString& page : pages) {
    const OpenedPage opened = driver.Open(QUrl::fromLocalFile(manual.filePath(page)).toString());
    for (const Window& window : windows) {
      driver.Call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                  {{QStringLiteral("width"), window.width},
                   {QStringLiteral("height"), 900},
                   {QStringLiteral("deviceScaleFactor"), window.zoom},
                   {QStringLiteral("mobile"), false}},
                  opened.sessionId);
      EXPECT_EQ(driver.Run(opened.sessionId, QString::fromUtf8(kLayoutFaults)).toStdString(), "")
          << page.toStdString() << " in a window of " << window.name;
    }
    driver.Close(opened.targetId);
  }
}

}  // namespace
}  // namespace brindale::test
