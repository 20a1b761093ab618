/*
 * Decides whether a background picture is really chosen and writes its opacity as a percentage.
 */
#include "core/calendarview/background_picture.h"

namespace brindale::calendarview {

bool NamesAPicture(const BackgroundPicture& picture) {
  return !picture.pic.isEmpty() && picture.pic != calendar::kNoPicture;
}

QString VisibilityText(int opacity) {
  // Whole percent by integer division: 128 gives 50.
  return QStringLiteral("Background Visbility Level (%1%)").arg(opacity * 100 / 255);
}

}  // namespace brindale::calendarview
