/*
 * Runs the alarm clock's hidden window. The constructor builds the tray menu and connects the
 * delivery loop, so each due alarm opens its own AlarmWindow and each undeliverable line goes into
 * one shared list window. Start shows the missed alarms before it starts the loop, and OpenMissed
 * takes a missed alarm from the loop's check before showing it. Open windows are tracked through
 * QPointer, so a window that closes and deletes itself drops out, and the destructor deletes any
 * still open. End is guarded so it runs only once.
 */
#include "app/tocsin/alarm_clock.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include "app/base/message_boxes.h"
#include "app/tocsin/alarm_window.h"
#include "app/tocsin/missed_alarms_window.h"
#include "app/tocsin/tocsin_picture.h"
#include "app/tocsin/undeliverable_window.h"
#include "controls/tray/tray_helpers.h"
#include "core/tocsin/tocsin_start.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace brindale::app {
namespace {
constexpr int kTrayId = 2;
const QString kTip = QStringLiteral("Brindale™ Alarm Clock");

// Each cascade step moves a window 28 pixels right and 28 down from the centred spot.
constexpr int kCascadeStep = 28;

// The windows open about the screen's middle; alarms that ring together
// stand in a cascade there, each one's caption in sight.
void PlaceCascaded(QWidget& window, int index) {
  const QScreen* screen = window.screen();
  // A window with no screen keeps its current position.
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  QRect frame(QPoint(0, 0), window.size());
  frame.moveCenter(free.center());
  // The cascade wraps after eight windows so it stays near the centre: index 9 gives 1 step (28,
  // 28), while index 7 gives 7 steps (196, 196).
  const int steps = index % 8;
  window.move(frame.topLeft() + QPoint(steps * kCascadeStep, steps * kCascadeStep));
}

// raise puts the window above the others and activateWindow gives it focus, so a new alarm is seen
// and can be answered at once.
void ShowOnTop(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}
}  // namespace

AlarmClock::AlarmClock(const WindowContext& context, tocsin::DeliveryLoop& loop, SoundMaker makeSound)
    : context_(context), loop_(loop), makeSound_(std::move(makeSound)) {
  // This window itself is never shown.
  setWindowTitle(QStringLiteral("Brindale Alarm Clock"));
  BuildMenu();
  tray_ = controls::TrayAdd(this, kTrayId, TocsinIcon(), kTip);
  // When no tray icon was made, the menu is not attached and the clock runs without it.
  if (tray_) {
    tray_->setContextMenu(menu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      // A plain click on the icon also pops up the menu at the cursor, in addition to the context
      // menu.
      if (reason == QSystemTrayIcon::Trigger) menu_->popup(QCursor::pos());
    });
  }
  connect(&loop_, &tocsin::DeliveryLoop::AlarmDue, this,
          [this](const tocsin::DueAlarm& due) { ShowAlarm(due.user, due.row); });
  connect(&loop_, &tocsin::DeliveryLoop::Undeliverable, this, &AlarmClock::ListUndeliverable);
}

AlarmClock::~AlarmClock() {
  // The loop's signals to this object are cut before End, so no new alarm or undeliverable line
  // reaches this window while it is being destroyed.
  loop_.disconnect(this);
  End();
  // Windows that already closed have deleted themselves, so their QPointer holds null, and
  // deleting null does nothing.
  for (const auto& window : alarms_) delete window.data();
  delete missed_.data();
  delete undeliverable_.data();
}

void AlarmClock::BuildMenu() {
  menu_ = new QMenu(QStringLiteral("File"), this);
  // An empty entry becomes a separator. The entry equal to kOpenBrindaleEntry is the default and
  // starts the main program. Every other entry leads to Exit.
  for (const QString& entry : tocsin::TrayMenuEntries()) {
    if (entry.isEmpty()) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(entry);
    if (entry == tocsin::kOpenBrindaleEntry) {
      menu_->setDefaultAction(action);
      connect(action, &QAction::triggered, this, &AlarmClock::OpenBrindale);
    } else {
      connect(action, &QAction::triggered, this, &AlarmClock::Exit);
    }
  }
}

void AlarmClock::Start() {
  // Missed alarms are read before the loop starts, so their window comes first. The window is made
  // only when the list is not empty.
  const std::vector<tocsin::MissedAlarm> missed = loop_.MissedAlarms();
  if (!missed.empty()) {
    missed_ = new MissedAlarmsWindow(context_, missed);
    missed_->setAttribute(Qt::WA_DeleteOnClose);
    connect(missed_, &MissedAlarmsWindow::OpenAlarm, this, &AlarmClock::OpenMissed);
    PlaceCascaded(*missed_, 0);
    ShowOnTop(*missed_);
  }
  loop_.Start();
}

void AlarmClock::OpenBrindale() {
  // When no shell service is present, nothing happens.
  if (context_.services.shell) context_.services.shell->Start(context_.paths.MainProgram());
}

void AlarmClock::ShowAlarm(const QString& user, const alarms::AlarmRow& alarm) {
  auto* window = new AlarmWindow(context_, user, alarm, makeSound_());
  // Closed windows are pruned before counting, so the cascade index counts only open windows: if
  // three were opened and the first was closed, the new one takes index 2.
  std::erase_if(alarms_, [](const QPointer<AlarmWindow>& w) { return w.isNull(); });
  PlaceCascaded(*window, static_cast<int>(alarms_.size()));
  alarms_.push_back(window);
  ShowOnTop(*window);
}

void AlarmClock::OpenMissed(const QString& user, int alarmID) {
  // TakeAlarm can fail. The error is then shown with the missed-alarms window as its parent, and
  // no alarm window opens.
  const auto alarm = loop_.check().TakeAlarm(user, alarmID);
  if (!alarm) {
    context_.messages.Ask(MessageOfError(alarm.error(), UserMessage::Icon::Critical, QString()), missed_);
    return;
  }
  ShowAlarm(user, *alarm);
}

void AlarmClock::ListUndeliverable(const QString& line) {
  // One window is shared while it stays open. After it closes, WA_DeleteOnClose nulls the pointer,
  // and the next line makes a fresh window.
  if (!undeliverable_) {
    undeliverable_ = new UndeliverableWindow(context_);
    undeliverable_->setAttribute(Qt::WA_DeleteOnClose);
    PlaceCascaded(*undeliverable_, 0);
  }
  undeliverable_->AddLine(line);
  ShowOnTop(*undeliverable_);
}

std::vector<AlarmWindow*> AlarmClock::AlarmWindows() const {
  std::vector<AlarmWindow*> open;
  for (const auto& window : alarms_)
    if (window) open.push_back(window);
  return open;
}

MissedAlarmsWindow* AlarmClock::MissedAlarms() const { return missed_; }
UndeliverableWindow* AlarmClock::Undeliverable() const { return undeliverable_; }

void AlarmClock::Exit() {
  // Only a Yes answer ends the clock.
  if (context_.messages.Ask(tocsin::CloseQuestion(), nullptr) != UserMessage::Answer::Yes) return;
  End();
}

void AlarmClock::End() {
  // ended_ lets End run once, even though the destructor calls it again after an Exit.
  if (ended_) return;
  ended_ = true;
  loop_.Stop();
  controls::TrayRemove(kTrayId);
  // tray_ is cleared so that HasTrayIcon reports false after the icon is removed.
  tray_ = nullptr;
  emit Ended();
}

}  // namespace brindale::app
