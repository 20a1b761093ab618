#include <QFile>
#include <gtest/gtest.h>

#include "app/skins/colour_swatch.h"
#include "app/skins/skin_window.h"
#include "core/skins/graphics_cache.h"
#include "support/month_view_session.h"

namespace brindale::app {
namespace {

using monthview::Request;

class SkinRoutesTest : public test::MonthViewSession {};

// "Edit Skin" opens the editor over the month view; a colour applied shows
// in the month at once, and only the shown month is drawn anew.
TEST_F(SkinRoutesTest, AnAppliedColourShowsInTheMonthAtOnce) {
  const skins::SkinLocations where{bench.install.root(), "Ann"};
  const QString otherMonth = skins::MonthCacheFile(where, QDate(2004, 5, 1));
  QFile(otherMonth).open(QIODevice::WriteOnly);
  bench.dialogs.ScriptColours({0x203040});
  test::WhenShown<SkinWindow>([](SkinWindow& editor) {
    emit editor.findChild<ColourSwatch*>(QStringLiteral("picBackColor"))->Clicked();
    test::ClickButton(editor, "cmdApplyChanges");
  });
  Route({Request::SkinEditor});
  EXPECT_EQ(bench.skin.BackgroundColor, 0x203040);
  EXPECT_EQ(month->BackColor(), 0x203040);
  EXPECT_TRUE(QFile::exists(where.MonthSkinFile(QDate(2004, 3, 1))));
  EXPECT_TRUE(QFile::exists(otherMonth));
  EXPECT_FALSE(month->NeedsRefreshed());
}

}  // namespace
}  // namespace brindale::app
