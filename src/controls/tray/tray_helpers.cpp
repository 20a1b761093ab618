/*
 * Keeps the program's tray icons in one table keyed by id, so later calls reach an icon by its id
 * alone. Each entry is a QPointer, so an icon deleted elsewhere reads as absent. DrawnIcon renders
 * one drawing at several pixel sizes for these icons.
 */
#include "controls/tray/tray_helpers.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

namespace brindale::controls {
namespace {
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};

QHash<int, QPointer<QSystemTrayIcon>>& Icons() {
  static QHash<int, QPointer<QSystemTrayIcon>> icons;
  return icons;
}
}  // namespace

QSystemTrayIcon* TrayAdd(QWidget* owner, int id, const QIcon& picture, const QString& tip) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
  // Adding an id that is already present replaces the old icon instead of showing two.
  TrayRemove(id);
  auto* icon = new QSystemTrayIcon(picture, owner);
  icon->setToolTip(tip.left(63));  // the tip field holds 63 characters and its end
  icon->show();
  Icons().insert(id, icon);
  return icon;
}

bool TrayModify(int id, const QIcon& picture, const QString& tip) {
  QSystemTrayIcon* icon = TrayIcon(id);
  if (!icon) return false;
  icon->setIcon(picture);
  icon->setToolTip(tip.left(63));
  return true;
}

bool TrayRemove(int id) {
  // take drops the entry even when its icon is already gone; in that case the result is false.
  QPointer<QSystemTrayIcon> icon = Icons().take(id);
  if (!icon) return false;
  icon->hide();
  icon->deleteLater();
  return true;
}

QSystemTrayIcon* TrayIcon(int id) { return Icons().value(id); }

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (int size : kIconSizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The draw callback works in 32-unit coordinates: at size 16 the scale is 0.5, and at 64 it is
    // 2.
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace brindale::controls
