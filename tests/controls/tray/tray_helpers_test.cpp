#include <QWidget>
#include <gtest/gtest.h>

#include "controls/tray/tray_helpers.h"

namespace brindale::controls {
namespace {

// The test display has no system tray: the helpers say so and do nothing.
TEST(TrayHelpers, WithoutATrayEveryCallIsAHarmlessNo) {
  QWidget owner;
  EXPECT_EQ(TrayAdd(&owner, 7, QIcon(), QStringLiteral("Tocsin")), nullptr);
  EXPECT_FALSE(TrayModify(7, QIcon(), QStringLiteral("Tocsin")));
  EXPECT_FALSE(TrayRemove(7));
  EXPECT_EQ(TrayIcon(7), nullptr);
}

}  // namespace
}  // namespace brindale::controls
