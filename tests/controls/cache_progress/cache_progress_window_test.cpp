/*
 * Checks that the cache progress window opens at a fixed size, maps percent and twips to a clamped
 * bar width, paints bar, track and background in the skin's colours, and emits closed exactly once
 * on Close.
 */
#include <gtest/gtest.h>

#include "controls/cache_progress/cache_progress_window.h"
#include "render/colors.h"

using namespace brindale;

namespace {

TEST(CacheProgressWindowTest, ShowsStatusAndBarInTheSkinColours) {
  skins::SkinSettings skin = skins::DefaultSkin("/i/");
  // The test reads skin value 255 as pure red.
  skin.FrameTextColor = 255;  // red bar
  cache_progress::CacheProgressWindow window(nullptr, skin);
  int closes = 0;
  QObject::connect(&window, &cache_progress::CacheProgressWindow::closed, [&] { ++closes; });
  window.Open("Initializing Month's Graphics...");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), QSize(322, 57));
  // Before any percent is set, the bar is one pixel wide.
  EXPECT_EQ(window.BarWidth(), 1);
  window.SetPercent(50);
  EXPECT_EQ(window.BarWidth(), window.TrackWidth() / 2);
  // 60 twips give 4 pixels, which is 15 twips per pixel.
  window.SetBarTwips(60);
  EXPECT_EQ(window.BarWidth(), 4);
  // Above 100 percent the bar is clamped to the full track.
  window.SetPercent(150);
  EXPECT_EQ(window.BarWidth(), window.TrackWidth());

  window.SetPercent(40);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(14, 38), QColor(Qt::red));                         // bar
  EXPECT_EQ(shot.pixelColor(300, 38), render::SkinColor(skin.FrameColor));     // track
  EXPECT_EQ(shot.pixelColor(3, 50), render::SkinColor(skin.BackgroundColor));  // window
  window.Close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closes, 1);
}

}  // namespace
