#pragma once
// The look the start-up check windows share. They may open before any
// skin is read, so they keep the built-in background colour of their
// design and the install's default button.
#include <QMargins>
#include <QString>

class QLabel;

namespace brindale::app {

class SkinnedWindow;

inline constexpr int kCheckWindowBackColor = 10122061;
inline constexpr int kCheckWindowWidth = 480;
inline const QMargins kCheckWindowMargins(16, 12, 16, 12);

// A word-wrapped plain-text label in the window's text look.
QLabel* MakeCheckLabel(SkinnedWindow& window, const QString& objectName);

}  // namespace brindale::app
