#pragma once
// AlarmClock: the alarm clock's hidden main window. It owns the tray icon
// and its menu (where the desktop has a tray; without one it runs all the
// same), lists the missed alarms at its start, checks every user database
// once a minute through the delivery loop, opens an alarm window for every
// due alarm and gathers the reminders that could not be mailed in their
// window. It ends when the user exits it from the menu (after a question)
// or at once when an update begins.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/base/window_context.h"
#include "core/tocsin/delivery_loop.h"

class QMenu;
class QSystemTrayIcon;

namespace brindale::platform {
class Sound;
}

namespace brindale::app {

class AlarmWindow;
class MissedAlarmsWindow;
class UndeliverableWindow;

class AlarmClock : public QWidget {
  Q_OBJECT

 public:
  // Each alarm window plays through a sound of its own from `makeSound`.
  using SoundMaker = std::function<std::unique_ptr<platform::Sound>()>;

  AlarmClock(const WindowContext& context, tocsin::DeliveryLoop& loop, SoundMaker makeSound);
  ~AlarmClock() override;

  QMenu* Menu() const { return menu_; }
  bool HasTrayIcon() const { return tray_ != nullptr; }
  std::vector<AlarmWindow*> AlarmWindows() const;
  MissedAlarmsWindow* MissedAlarms() const;
  UndeliverableWindow* Undeliverable() const;

  // The missed-alarm window, the first check, then a check every minute.
  void Start();
  // "E&xit": asks, and ends on Yes.
  void Exit();
  // Ends at once: no question, the tray icon goes, Ended().
  void End();

 signals:
  void Ended();

 private:
  void BuildMenu();
  void OpenBrindale();
  void ShowAlarm(const QString& user, const alarms::AlarmRow& alarm);
  void OpenMissed(const QString& user, int alarmID);
  void ListUndeliverable(const QString& line);

  WindowContext context_;
  tocsin::DeliveryLoop& loop_;
  SoundMaker makeSound_;
  QMenu* menu_ = nullptr;
  QSystemTrayIcon* tray_ = nullptr;
  std::vector<QPointer<AlarmWindow>> alarms_;
  QPointer<MissedAlarmsWindow> missed_;
  QPointer<UndeliverableWindow> undeliverable_;
  bool ended_ = false;
};

}  // namespace brindale::app
