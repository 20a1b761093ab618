#pragma once
// The texts of the windows start-up shows when the computer fails one of
// its checks. Texts of several lines break them with CR LF.
#include <QString>

namespace brindale::app {

// "Invalid Display Settings -- Brindale™ v 2.5", both display windows.
QString DisplayErrorCaption();

struct ResolutionTexts {
  QString message1;
  QString resolutions;
  QString message2;
};
// What the resolution window says when start-up finds the screen too small.
ResolutionTexts StartupResolutionTexts();
// What it says when the month view finds a screen size other than the four
// it is laid out for: the program runs, another size suits it better.
ResolutionTexts MonthViewResolutionTexts();

struct DpiTexts {
  QString message1;
  QString message2;
};
DpiTexts StartupDpiTexts();

QString DatabaseErrorCaption();
QString DatabaseErrorText();
QString FlashErrorCaption();
QString FlashErrorText();

}  // namespace brindale::app
