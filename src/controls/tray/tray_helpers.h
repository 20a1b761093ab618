#pragma once
// The notification-area icon of a program. Without a system tray every
// call answers false and does nothing; the program keeps running and its
// window stays reachable.
#include <QIcon>
#include <QString>
#include <functional>

class QPainter;
class QSystemTrayIcon;
class QWidget;

namespace brindale::controls {

// Adds the icon `id` for the owner window; clicks reach `owner` through the
// returned icon's signals.
QSystemTrayIcon* TrayAdd(QWidget* owner, int id, const QIcon& picture, const QString& tip);
bool TrayModify(int id, const QIcon& picture, const QString& tip);
bool TrayRemove(int id);
QSystemTrayIcon* TrayIcon(int id);

// An icon drawn at every size a tray asks for: `draw` paints on a 32 x 32
// grid, scaled to each size, antialiased, on a clear ground.
QIcon DrawnIcon(const std::function<void(QPainter&)>& draw);

}  // namespace brindale::controls
