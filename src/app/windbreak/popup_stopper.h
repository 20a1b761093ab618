#pragma once
// PopupStopper: the popup stopper's hidden main window. It owns the tray
// icon and its menu, decides every popup the browser monitor reports by
// the checked policy, asks through permission windows, counts what it
// blocked and blinks the icon for it, and ends when an update begins.
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/base/window_context.h"
#include "controls/navwatch/browser_monitor.h"
#include "core/settings/program_settings.h"
#include "core/windbreak/blocked_tally.h"
#include "core/windbreak/popup_policy.h"

class QMenu;
class QSystemTrayIcon;

namespace brindale::app {

class PopupPermissionWindow;

class PopupStopper : public QWidget {
  Q_OBJECT

 public:
  // `settings` are the stopper's own, `mainSettings` the main program's.
  PopupStopper(const WindowContext& context, ProgramSettings& settings, const ProgramSettings& mainSettings,
               navwatch::BrowserMonitor& monitor, const windbreak::ControlKeyState& keys);
  ~PopupStopper() override;

  QMenu* Menu() const { return menu_; }
  const windbreak::PopupChecks& Checks() const { return checks_; }
  int BlockedCount() const { return tally_.blocked(); }
  // The tip the tray icon shows (or would show, without a tray).
  QString Tip() const;
  bool ShowsStopPicture() const { return tally_.stopShown(); }
  std::vector<PopupPermissionWindow*> OpenPrompts() const;

  // Ends the stopper: the tray icon goes, the monitor stops, Ended().
  void End();

 signals:
  void Ended();

 private:
  void BuildMenu();
  void ShowChecks();
  void ChooseMode(windbreak::PopupMode mode);
  void ToggleOption(windbreak::PopupOption option);
  void OpenBrindale();
  void Decide(const navwatch::PopupRequest& request);
  void DecideWithAddress(const navwatch::PopupRequest& request);
  void Ask(const navwatch::PopupRequest& request);
  void Block(const QString& popupId);
  void BlinkStep();
  void ShowTip();
  void WatchForUpdate();

  WindowContext context_;
  ProgramSettings& settings_;
  const ProgramSettings& mainSettings_;
  navwatch::BrowserMonitor& monitor_;
  QString installFolder_;
  windbreak::PopupChecks checks_;
  windbreak::PopupPolicy policy_;
  windbreak::BlockedTally tally_;
  QMenu* menu_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  QTimer blink_;
  QTimer updateWatch_;
  // Popups waiting for their address, with what the policy said of them.
  QHash<QString, windbreak::PopupVerdict> needsAddress_;
  std::vector<QPointer<PopupPermissionWindow>> prompts_;
  bool ended_ = false;
};

}  // namespace brindale::app
