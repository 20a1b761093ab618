/*
 * Keeps at most one notification-area icon for the frame, created by the first Add that succeeds
 * and reused by later calls. The desktop's activation reasons are turned into TrayClick values and
 * emitted as Clicked. Remove destroys the icon, so present() tells whether one is showing.
 */
#include "controls/skinfold/frame_tray.h"

#include <QSystemTrayIcon>

namespace brindale::skinfold {
namespace {
TrayClick ClickOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return TrayClick::Left;
    case QSystemTrayIcon::DoubleClick:
      return TrayClick::Double;
    case QSystemTrayIcon::Context:
      return TrayClick::Right;
    case QSystemTrayIcon::MiddleClick:
      return TrayClick::Middle;
    default:
      // Any reason not listed above becomes Other.
      return TrayClick::Other;
  }
}
}  // namespace

FrameTray::FrameTray(QObject* parent) : QObject(parent) {}

FrameTray::~FrameTray() { Remove(); }

bool FrameTray::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool FrameTray::Add(const QIcon& icon, const QString& caption) {
  if (!Available()) return false;
  // A later Add changes the existing icon's picture and tip instead of adding a second icon.
  if (!icon_) {
    icon_ = new QSystemTrayIcon(this);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { emit Clicked(ClickOf(reason)); });
  }
  icon_->setIcon(icon);
  // A caption longer than 63 characters is cut to its first 63.
  icon_->setToolTip(caption.left(kTrayTipLength));
  icon_->show();
  return true;
}

void FrameTray::Remove() {
  if (!icon_) return;
  icon_->hide();
  delete icon_;
  icon_ = nullptr;
}

}  // namespace brindale::skinfold
