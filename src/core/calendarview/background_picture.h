#pragma once
// The background picture a week or a day is shown with: a file and the
// opacity it is laid over the view with, as the picture selector edits them
// and the week's and day's notes rows keep them.
#include <QString>

#include "core/calendar/calendar_text.h"

namespace brindale::calendarview {

struct BackgroundPicture {
  QString pic = calendar::kNoPicture;            // a path, or "None Selected..."
  int trans = calendar::kDefaultPictureOpacity;  // 0 (not seen) to 255 (opaque)

  bool operator==(const BackgroundPicture&) const = default;
};

// False for no picture chosen; a chosen file may still be missing.
bool NamesAPicture(const BackgroundPicture& picture);

// "Background Visbility Level (45%)" for opacity 115: the share of 255 in
// whole percent, rounded down.
QString VisibilityText(int opacity);

}  // namespace brindale::calendarview
