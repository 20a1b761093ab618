#pragma once
// The week view's drawing area, drawn without a window: seven boxes with
// their headings, status icons and "schedule event" spots, the week's
// background picture laid over them, then holiday and special icons and
// the event lines.
#include <QImage>
#include <QPainter>

#include "core/calendar/week_model.h"
#include "core/calendarview/background_picture.h"
#include "core/skins/skin_settings.h"
#include "render/picture_cache.h"

namespace brindale::render {

inline constexpr QSize kWeekAreaSize{777, 505};

QImage RenderWeekView(const calendar::WeekModel& model, const skins::SkinSettings& skin,
                      const calendarview::BackgroundPicture& picture, PictureCache& pictures);
// The same on any painter whose origin is the area's top-left corner.
void DrawWeekView(QPainter& painter, const calendar::WeekModel& model, const skins::SkinSettings& skin,
                  const calendarview::BackgroundPicture& picture, PictureCache& pictures);

}  // namespace brindale::render
