#pragma once
// The skin: nine colours, eleven pictures and button styles, three fonts.
// The field order is the line order of the skin files, so keep them in step.
#include <QString>

namespace brindale::skins {

// Colours are 24-bit values with red in the low byte, green in the middle
// and blue in the third byte, as the skin files store them.
struct SkinSettings {
  int TextColor = 0;
  int BackgroundColor = 0;
  int FrameColor = 0;
  int FrameTextColor = 0;
  int TodayOutlineColor = 0;
  int SelectionBoxColor = 0;
  int SelectedDayColor = 0;
  int NormalDayColor = 0;
  int EventTextColor = 0;
  QString LeftArrowMovie;
  QString RightArrowMovie;
  QString ButtonMovie;
  QString QuickCalendarPicture;
  QString BorderPicture;
  QString BackgroundPicture;     // "" or "None Selected..." mean none
  int BackgroundVisibility = 0;  // 0..255
  bool StretchBackground = true;
  QString DateBoxPicture;
  QString ActiveDayPicture;
  QString InactiveDayPicture;
  QString WeekBoxPicture;
  QString DayViewBoxPicture;
  QString MonthFontName;
  int MonthFontSize = 0;  // pixels at the 1600 layout
  bool MonthFontBold = false;
  bool MonthFontItalic = false;
  bool MonthFontUnderline = false;
  QString WeekdayFontName;
  int WeekdayFontSize = 0;  // pixels at the 1600 layout
  bool WeekdayFontBold = false;
  bool WeekdayFontItalic = false;
  bool WeekdayFontUnderline = false;
  QString DayViewFontName;
  int DayViewFontSize = 0;  // pixels, never scaled
  bool DayViewFontBold = false;
  bool DayViewFontItalic = false;
  bool DayViewFontUnderline = false;

  bool operator==(const SkinSettings&) const = default;
};

inline constexpr int kSkinFieldCount = 37;
inline const QString kNoBackgroundPicture = QStringLiteral("None Selected...");

// True when the background picture field names a picture at all.
bool HasBackgroundPicture(const SkinSettings& skin);

// Sets every field to the built-in skin. BackgroundVisibility is not part of
// the defaults: it keeps what it held.
void LoadDefaultSkin(SkinSettings& skin, const QString& installFolder);
SkinSettings DefaultSkin(const QString& installFolder, int backgroundVisibility = 0);

}  // namespace brindale::skins
