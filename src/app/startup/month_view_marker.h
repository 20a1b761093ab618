#pragma once
// The month view carries a hidden text box whose text is "QHBrindale"; a
// second start of the program finds the running month view through it.
#include <QString>

namespace brindale::app {

inline const QString kMonthViewMarker = QStringLiteral("QHBrindale");

// Finds a widget whose text holds the marker and brings its window to the
// front, restored. False when this program shows no month view.
bool ShowMarkedMonthView();

}  // namespace brindale::app
