#pragma once
// The colours every status square of the suite's controls shows, so a
// user reads the mail and clock squares the same way.
#include <QColor>

namespace brindale::controls {

inline QColor StatusIdleColor() { return QColor(0, 0, 0); }
inline QColor StatusWorkingColor() { return QColor(0, 0, 192); }
inline QColor StatusSucceededColor() { return QColor(0, 192, 0); }
inline QColor StatusFailedColor() { return QColor(192, 0, 0); }

}  // namespace brindale::controls
