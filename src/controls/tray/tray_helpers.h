#pragma once
// The notification-area icon of a program. Without a system tray every
// call answers false and does nothing; the program keeps running and its
// window stays reachable.
#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QWidget;

namespace brindale::controls {

// Adds the icon `id` for the owner window; clicks reach `owner` through the
// returned icon's signals.
QSystemTrayIcon* TrayAdd(QWidget* owner, int id, const QIcon& picture, const QString& tip);
bool TrayModify(int id, const QIcon& picture, const QString& tip);
bool TrayRemove(int id);
QSystemTrayIcon* TrayIcon(int id);

}  // namespace brindale::controls
