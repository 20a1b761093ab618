#pragma once
// The day view drawn without a window: the day's box with its background
// picture, event lines and icon row on the drawing area, and the day's
// title on the window above it.
#include <QImage>
#include <QPainter>
#include <QRect>

#include "core/calendar/day_model.h"
#include "core/calendarview/background_picture.h"
#include "core/skins/skin_settings.h"
#include "render/picture_cache.h"

namespace brindale::render {

inline constexpr QSize kDayAreaSize{calendar::kDayAreaWidth, calendar::kDayAreaHeight};
// Where the title goes on the window.
inline constexpr QRect kDayTitleBox{128, 30, 490, 50};

QImage RenderDayView(const calendar::DayModel& model, const skins::SkinSettings& skin,
                     const calendarview::BackgroundPicture& picture, PictureCache& pictures);
// The same on any painter whose origin is the area's top-left corner.
void DrawDayView(QPainter& painter, const calendar::DayModel& model, const skins::SkinSettings& skin,
                 const calendarview::BackgroundPicture& picture, PictureCache& pictures);

// The skin's day view font, "Arial" for a font that is not installed
// (Arial and Verdana always are, through their stand-ins).
QString DayTitleFontName(const skins::SkinSettings& skin);
// "Monday March 15, 2004" in the day view font, at its size in pixels and
// with its styles, in TextColor, centred in kDayTitleBox.
void DrawDayTitle(QPainter& window, const QString& title, const skins::SkinSettings& skin);

}  // namespace brindale::render
