/*
 * Tells whether the background names a picture and builds the built-in skin from files under the
 * install's skin folder.
 */
#include "core/skins/skin_settings.h"

#include "core/paths/install_paths.h"

namespace brindale::skins {

// Both an empty string and the "None Selected..." caption count as no picture.
bool HasBackgroundPicture(const SkinSettings& skin) {
  return !skin.BackgroundPicture.isEmpty() && skin.BackgroundPicture != kNoBackgroundPicture;
}

// Replaces the whole struct. Passing the old BackgroundVisibility into DefaultSkin is the only
// thing that carries a value over.
void LoadDefaultSkin(SkinSettings& skin, const QString& installFolder) {
  skin = DefaultSkin(installFolder, skin.BackgroundVisibility);
}

// Fields not set here keep their struct defaults, so every font's bold, italic and underline flags
// are false. The empty BackgroundPicture means HasBackgroundPicture is false for this skin.
SkinSettings DefaultSkin(const QString& installFolder, int backgroundVisibility) {
  const QString skinDir = InstallPaths(installFolder).SkinFolder();
  SkinSettings s;
  s.TextColor = 16777215;
  s.BackgroundColor = 10122061;
  s.FrameColor = 16777215;
  s.FrameTextColor = 0;
  s.TodayOutlineColor = 255;
  s.SelectionBoxColor = 12632256;
  s.SelectedDayColor = 65280;
  s.NormalDayColor = 16777215;
  s.EventTextColor = 10122061;
  s.LeftArrowMovie = skinDir + "larrow/default.swf";
  s.RightArrowMovie = skinDir + "rarrow/default.swf";
  s.ButtonMovie = skinDir + "button/default.swf";
  s.QuickCalendarPicture = skinDir + "quickcal/default.png";
  s.BorderPicture = skinDir + "border/default.png";
  s.BackgroundPicture = "";
  s.BackgroundVisibility = backgroundVisibility;
  s.StretchBackground = true;
  s.DateBoxPicture = skinDir + "datebox/default.jpg";
  s.ActiveDayPicture = skinDir + "activeday/default.jpg";
  s.InactiveDayPicture = skinDir + "inactiveday/default.jpg";
  s.WeekBoxPicture = skinDir + "week/default.png";
  s.DayViewBoxPicture = skinDir + "dayview/default.png";
  s.MonthFontName = "Book Antiqua";
  s.MonthFontSize = 48;
  s.WeekdayFontName = "Book Antiqua";
  s.WeekdayFontSize = 24;
  s.DayViewFontName = "Book Antiqua";
  s.DayViewFontSize = 32;
  return s;
}

}  // namespace brindale::skins
