#pragma once
// The month as the desktop's wallpaper: the month view as its window shows
// it without menu bar, buttons, selection box and today outline, captioned
// "Brindale™ 2.5 Wallpaper", written to users/NAME/Wallpaper.bmp and handed
// to the desktop. "Save as Wallpaper" does it always; log out and exit do
// it when the user chose "Save Brindale as Desktop Wallpaper" (the user
// setting savewallpaper).
#include <QDate>
#include <QImage>
#include <optional>

#include "core/util/result.h"
#include "platform/wallpaper.h"
#include "render/stored_views.h"

namespace brindale::render {

// LayoutWidth by LayoutHeight pixels in the skin's background colour, the
// month view's surface on it as the window shows it (from 5, 30).
QImage MonthWallpaperPicture(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                             const MonthViewPicture& picture, PictureCache& pictures);

struct MonthWallpaper {
  ViewSource source;
  QDate month;
  skins::LayoutClass layoutClass = skins::LayoutClass::k1024;
  // The month view's skin record; null: the one the theme chooses.
  const skins::SkinSettings* skin = nullptr;
  // The month view's notes box; unset: the stored notes.
  std::optional<QString> notes;
  platform::Wallpaper* setter = nullptr;
};

// users/NAME/Wallpaper.bmp
QString WallpaperFile(const InstallPaths& paths, const QString& user);

enum class WallpaperWhen { Always, WhenChosen };

// Every failure leaves the desktop as it was and is logged; the Status
// tells callers that care (the tests) what happened. WhenChosen with the
// setting off does nothing and succeeds.
Status SaveMonthAsWallpaper(const MonthWallpaper& job, WallpaperWhen when);

}  // namespace brindale::render
