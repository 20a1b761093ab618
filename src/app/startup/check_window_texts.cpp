/*
 * Supplies the fixed captions and messages shown by the start-up checks: the display resolution
 * and DPI instructions, and the database driver and Flash player notices. Texts with several lines
 * are joined with CRLF. The month view's resolution texts reuse the start-up steps, so the
 * instructions exist only once.
 */
#include "app/startup/check_window_texts.h"

#include <QStringList>

#include "app/base/skinned_window.h"
#include "core/calendar/calendar_text.h"

namespace brindale::app {
namespace {
// Lines are joined with CR LF, with no line break after the last line.
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }
}  // namespace

QString DisplayErrorCaption() { return SuiteCaption(QStringLiteral("Invalid Display Settings")); }

ResolutionTexts StartupResolutionTexts() {
  // The three parts, in order: the minimum-resolution message, the resolution list from minimum to
  // best, and the six change steps.
  return {QString::fromUtf8("Brindale\u2122 Version ") + calendar::kVersionText +
              QStringLiteral(" must be run in at least 800x600 resolution, with 16-bit or better color depth..."),
          Lines({QStringLiteral("800x600 (Minimum)"), QStringLiteral("1024x768 (Good)"),
                 QStringLiteral("1280x1024 (Great)"), QStringLiteral("1600x1200 (Best!)")}),
          Lines({QStringLiteral("Six easy clicks to change your resolution:"),
                 QStringLiteral("1. Click on the Change Resolution button below."),
                 QStringLiteral("2. Click the Settings Tab"),
                 QStringLiteral("3. In the Screen Area Box, choose a resolution that is listed above."),
                 QStringLiteral("4. Click Apply"), QStringLiteral("5. Restart Computer (if prompted)"),
                 QString::fromUtf8("6. Run Brindale\u2122 again!")})};
}

// The month view variant only recommends a change. Its list drops the 800x600 minimum, and its
// steps are taken from the start-up texts, so editing those steps changes both.
ResolutionTexts MonthViewResolutionTexts() {
  return {QString::fromUtf8("Brindale\u2122 Version ") + calendar::kVersionText +
              QStringLiteral(" will run fine at your current screen resolution setting. However, for best performance, "
                             "we strongly recommend you change to one of the following:"),
          Lines({QStringLiteral("1024x768 (Good)"), QStringLiteral("1280x1024 (Great)"),
                 QStringLiteral("1600x1200 (Best!)")}),
          StartupResolutionTexts().message2};
}

DpiTexts StartupDpiTexts() {
  // Two parts: the 96 DPI message and the six steps to change it.
  return {QString::fromUtf8("Brindale\u2122 currently only supports 96 DPI systems, it appears your computer is "
                            "running at a different DPI..."),
          Lines({QStringLiteral("Six easy clicks to change your DPI:"),
                 QStringLiteral("1. Click on the Change DPI button below"), QStringLiteral("2. Click the Settings Tab"),
                 QStringLiteral("3. Click the Advanced Button"),
                 QStringLiteral("4. On the General Tab, choose 96 DPI from the drop-down"),
                 QStringLiteral("5. Click Apply, Restart Computer (if prompted)"),
                 QString::fromUtf8("6. Run Brindale\u2122 again!")})};
}

QString DatabaseErrorCaption() { return QStringLiteral("Additional Data Drivers Required"); }

QString DatabaseErrorText() {
  return QString::fromUtf8(
      "Brindale\u2122 has detected that additional database drivers are required in order to operate properly on "
      "your computer.  Click OK below to download an installer program for these database drivers.  After "
      "installation is completed, please run Brindale\u2122 again.");
}

// The caption for the notice shown when the Flash player is missing.
QString FlashErrorCaption() { return QStringLiteral("Flash 6 Player is Required..."); }

QString FlashErrorText() {
  return QString::fromUtf8(
      "Brindale\u2122 has detected that Flash 6 is not installed on your computer.  Click OK below to open the flash "
      "installtion page.  When it opens, click Install Now and restart Brindale\u2122 when installation is "
      "completed...");
}

}  // namespace brindale::app
