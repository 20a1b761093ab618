#pragma once
// The pictures of the calendar's parts, drawn at the size of the largest
// layout (the program stretches them to the others).
#include <QImage>

#include "art_palette.h"

namespace skin_art {

QImage DrawBorder(const Palette& p);     // calendar box, 1584 x 1026
QImage DrawActiveDay(const Palette& p);  // day cell, 216 x 159
QImage DrawInactiveDay(const Palette& p);
QImage DrawDateBox(const Palette& p);     // behind a day number, 30 x 30
QImage DrawQuickCalendar();               // quick-jump button, 50 x 50
QImage DrawWeekBox(const Palette& p);     // week view day box, 190 x 250
QImage DrawDayViewBox(const Palette& p);  // day view box, 714 x 395

}  // namespace skin_art
