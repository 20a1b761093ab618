// The month view's screen rules and the settings it starts with.
#include <gtest/gtest.h>

#include "core/monthview/month_screen.h"
#include "core/settings/program_settings.h"
#include "support/calendar_test_db.h"

namespace brindale::monthview {
namespace {

using skins::LayoutClass;

// A layout change is asked for only when the window is neither minimized nor maximized, the screen
// fits some layout, and that layout differs from the current one.
TEST(MonthScreen, AChangedScreenAsksForTheLayoutThatFitsIt) {
  const struct {
    QSize screen;
    LayoutClass current;
    bool minimizedOrMaximized;
    std::optional<LayoutClass> wanted;
  } cases[] = {
      {{1280, 1024}, LayoutClass::k1024, false, LayoutClass::k1280},
      {{1280, 1024}, LayoutClass::k1024, true, std::nullopt},  // left as it is while minimized
      {{1024, 768}, LayoutClass::k1024, false, std::nullopt},  // the same size
      {{640, 480}, LayoutClass::k1024, false, std::nullopt},   // too small for any layout
      {{1152, 864}, LayoutClass::k1024, false, std::nullopt},  // another size, the same layout
      {{1152, 864}, LayoutClass::k1600, false, LayoutClass::k1024},
      {{800, 600}, LayoutClass::k1024, false, LayoutClass::k800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
    EXPECT_EQ(LayoutForScreen(c.screen, c.current, c.minimizedOrMaximized), c.wanted);
  }
}

// Advice is given for too few colours or for a size not advised before. The advised size is stored
// in LastRes as "WxH", and a repeat of the stored size stays quiet. The first call neither advises
// nor stores, since the second call with the same size still advises.
TEST(MonthScreen, AResolutionIsAdvisedOncePerSize) {
  ProgramSettings settings;
  EXPECT_FALSE(AdviseResolutionOnce(settings, {1024, 768}, 32));
  EXPECT_TRUE(AdviseResolutionOnce(settings, {1024, 768}, 8));  // too few colours
  EXPECT_EQ(settings.Text("LastRes"), "1024x768");
  EXPECT_FALSE(AdviseResolutionOnce(settings, {1024, 768}, 8));
  EXPECT_TRUE(AdviseResolutionOnce(settings, {1152, 864}, 32));
  EXPECT_FALSE(AdviseResolutionOnce(settings, {1152, 864}, 32));
  EXPECT_EQ(settings.Text("LastRes"), "1152x864");
}

// autotimesync maps to a bool. A NULL SMTPServer gives no server, and a host:port value is kept as
// written.
TEST(MonthScreen, TheSettingsRowGivesTimeSyncAndTheMailServer) {
  test::CalendarDb cal;
  cal.Run("UPDATE tblUserSettings SET autotimesync = 0, SMTPServer = NULL");
  MonthUserSettings read = ReadMonthUserSettings(cal.db());
  EXPECT_FALSE(read.syncTimeAtLogin);
  EXPECT_EQ(read.mailServer, std::nullopt);
  cal.Run("UPDATE tblUserSettings SET autotimesync = 1, SMTPServer = 'mail.example.org:2525'");
  read = ReadMonthUserSettings(cal.db());
  EXPECT_TRUE(read.syncTimeAtLogin);
  EXPECT_EQ(read.mailServer, "mail.example.org:2525");
}

}  // namespace
}  // namespace brindale::monthview
