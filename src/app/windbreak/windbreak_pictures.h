#pragma once
// The popup stopper's two pictures: its normal tray icon and the stop sign
// the icon blinks to when a popup is blocked (also shown in the permission
// window). Drawn, so they look right at any size the desktop asks for.
#include <QIcon>

namespace brindale::app {

QIcon WindbreakIcon();
QIcon StopIcon();

}  // namespace brindale::app
