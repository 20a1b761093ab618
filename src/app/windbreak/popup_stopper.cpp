/*
 * Runs the popup stopper from the tray: it loads the stored checks, builds the tray menu from them
 * and listens to the browser monitor. Each new popup goes to the policy with the current checks.
 * Allow and Block are carried out at once, while Ask and AllowIfSameDomain wait in needsAddress_
 * until the monitor reports the popup's address; then either a permission window opens or the two
 * domains are compared. Every block counts in the tally and starts the blink timer, which swaps
 * the tray picture and tip. End, reached from the menu, the update watch or the destructor, tears
 * all of this down once.
 */
#include "app/windbreak/popup_stopper.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/windbreak/popup_permission_window.h"
#include "app/windbreak/windbreak_pictures.h"
#include "controls/tray/tray_helpers.h"
#include "core/windbreak/windbreak_start.h"
#include "platform/shell.h"

namespace brindale::app {
namespace {
constexpr int kTrayId = 1;
constexpr int kUpdateWatchMs = 100;
// Dynamic property on each menu action holding its index in the TrayMenu list, so ShowChecks can
// find the entry again. Separators get no action and so no index.
const char kEntryProperty[] = "trayMenuEntry";
}  // namespace

PopupStopper::PopupStopper(const WindowContext& context, ProgramSettings& settings, const ProgramSettings& mainSettings,
                           navwatch::BrowserMonitor& monitor, const windbreak::ControlKeyState& keys)
    : context_(context),
      settings_(settings),
      mainSettings_(mainSettings),
      monitor_(monitor),
      installFolder_(mainSettings.Text(QLatin1String(settings_keys::kInstallPath))),
      checks_(windbreak::LoadPopupChecks(settings)),
      policy_(keys) {
  setWindowTitle(QStringLiteral("Brindale Windbreaker"));
  BuildMenu();
  tray_ = controls::TrayAdd(this, kTrayId, WindbreakIcon(), Tip());
  // When TrayAdd gives no icon, neither the menu nor the click handler is attached; the menu is
  // still reachable through Menu().
  if (tray_) {
    tray_->setContextMenu(menu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      // A plain click opens the same menu at the cursor, not only the context click.
      if (reason == QSystemTrayIcon::Trigger) menu_->popup(QCursor::pos());
    });
  }
  blink_.setInterval(windbreak::kBlinkStepMs);
  connect(&blink_, &QTimer::timeout, this, &PopupStopper::BlinkStep);
  updateWatch_.setInterval(kUpdateWatchMs);
  connect(&updateWatch_, &QTimer::timeout, this, &PopupStopper::WatchForUpdate);
  updateWatch_.start();

  using navwatch::BrowserMonitor;
  connect(&monitor_, &BrowserMonitor::NewWindow, this, &PopupStopper::Decide);
  connect(&monitor_, &BrowserMonitor::PopupAddressKnown, this, &PopupStopper::DecideWithAddress);
  connect(&monitor_, &BrowserMonitor::ConnectionChanged, this, &PopupStopper::ShowTip);
  monitor_.SetEnabled(true);
}

PopupStopper::~PopupStopper() {
  // Disconnecting first keeps monitor signals from reaching this object while End disables the
  // monitor and the object is being destroyed.
  monitor_.disconnect(this);
  End();
}

void PopupStopper::BuildMenu() {
  menu_ = new QMenu(QStringLiteral("File"), this);
  using Kind = windbreak::TrayMenuEntry::Kind;
  const auto entries = windbreak::TrayMenu(checks_);
  for (int i = 0; i < int(entries.size()); ++i) {
    const windbreak::TrayMenuEntry& entry = entries[std::size_t(i)];
    if (entry.kind == Kind::Separator) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(entry.text);
    // i counts separators too, so it is a position in the list TrayMenu returns, the same list
    // ShowChecks indexes.
    action->setProperty(kEntryProperty, i);
    switch (entry.kind) {
      case Kind::OpenBrindale:
        menu_->setDefaultAction(action);
        connect(action, &QAction::triggered, this, &PopupStopper::OpenBrindale);
        break;
      case Kind::Mode:
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, mode = entry.mode] { ChooseMode(mode); });
        break;
      case Kind::Option:
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, option = entry.option] { ToggleOption(option); });
        break;
      case Kind::Exit:
        connect(action, &QAction::triggered, this, &PopupStopper::End);
        break;
      case Kind::Separator:
        break;
    }
  }
  ShowChecks();
}

void PopupStopper::ShowChecks() {
  // The list is made again from checks_ so the checked states follow the new checks. This depends
  // on TrayMenu giving entries in the same order and count as when BuildMenu ran.
  const auto entries = windbreak::TrayMenu(checks_);
  for (QAction* action : menu_->actions()) {
    const QVariant index = action->property(kEntryProperty);
    if (index.isValid()) action->setChecked(entries[std::size_t(index.toInt())].checked);
  }
}

void PopupStopper::ChooseMode(windbreak::PopupMode mode) {
  checks_ = windbreak::WithMode(checks_, mode);
  // Every change is saved at once, before the menu is refreshed.
  windbreak::SavePopupChecks(settings_, checks_);
  ShowChecks();
}

void PopupStopper::ToggleOption(windbreak::PopupOption option) {
  checks_ = windbreak::WithToggled(checks_, option);
  windbreak::SavePopupChecks(settings_, checks_);
  ShowChecks();
}

void PopupStopper::OpenBrindale() {
  const windbreak::MainProgramStart start = windbreak::MainProgramToStart(mainSettings_);
  if (start.refusal) {
    context_.messages.Ask(*start.refusal, this);
    return;
  }
  // Without a shell service nothing is started and nothing is said.
  if (context_.services.shell) context_.services.shell->Start(start.program);
}

void PopupStopper::Decide(const navwatch::PopupRequest& request) {
  // The request is not passed to the policy: the verdict comes from checks_ and the key state the
  // policy was built with. The request supplies only the id.
  const windbreak::PopupVerdict verdict = policy_.Decide(checks_);
  switch (verdict) {
    case windbreak::PopupVerdict::Allow:
      monitor_.Allow(request.popupId);
      break;
    case windbreak::PopupVerdict::Block:
      Block(request.popupId);
      break;
    case windbreak::PopupVerdict::Ask:
    case windbreak::PopupVerdict::AllowIfSameDomain:
      // Both need the popup's address or the opener's title as they are now.
      needsAddress_.insert(request.popupId, verdict);
      monitor_.NeedAddress(request.popupId);
      break;
  }
}

void PopupStopper::DecideWithAddress(const navwatch::PopupRequest& request) {
  const auto verdict = needsAddress_.find(request.popupId);
  // A popup absent from needsAddress_ was never deferred or was already handled, so a repeated or
  // unasked address report is ignored.
  if (verdict == needsAddress_.end()) return;
  const bool ask = *verdict == windbreak::PopupVerdict::Ask;
  // Erasing before acting means a second report for the same id cannot ask or block twice.
  needsAddress_.erase(verdict);
  if (ask)
    Ask(request);
  else if (windbreak::OnSameDomain(request.opener.url, request.url))
    monitor_.Allow(request.popupId);
  else
    Block(request.popupId);
}

void PopupStopper::Ask(const navwatch::PopupRequest& request) {
  // An opener without a title is named by its URL in the prompt.
  const QString& title = request.opener.title.isEmpty() ? request.opener.url : request.opener.title;
  auto* prompt = new PopupPermissionWindow(context_, title);
  prompt->setAttribute(Qt::WA_DeleteOnClose);
  connect(prompt, &PopupPermissionWindow::Answered, this, [this, id = request.popupId](bool allow) {
    if (allow)
      monitor_.Allow(id);
    else
      Block(id);
  });
  // Prompts delete themselves on close, which nulls their QPointer. Pruning those here keeps
  // prompts_ from growing with every popup asked about.
  std::erase_if(prompts_, [](const QPointer<PopupPermissionWindow>& p) { return p.isNull(); });
  prompts_.push_back(prompt);
  prompt->show();
  prompt->raise();
  prompt->activateWindow();
}

void PopupStopper::Block(const QString& popupId) {
  tally_.CountBlock();
  monitor_.Block(popupId);
  // Starting only when idle keeps a burst of blocks from restarting the blink timer's interval.
  if (!blink_.isActive()) blink_.start();
}

void PopupStopper::BlinkStep() {
  // The tally decides when the picture flips. Icon and tip are redrawn only on steps where it
  // reports a change, and the timer stops once the tally no longer blinks.
  if (tally_.BlinkStep()) ShowTip();
  if (!tally_.Blinking()) blink_.stop();
}

QString PopupStopper::Tip() const {
  if (!monitor_.Connected()) return windbreak::NoBrowserTip(monitor_.Address());
  return tally_.blocked() > 0 ? tally_.Tip() : windbreak::StartTip();
}

void PopupStopper::ShowTip() {
  controls::TrayModify(kTrayId, tally_.stopShown() ? StopIcon() : WindbreakIcon(), Tip());
}

std::vector<PopupPermissionWindow*> PopupStopper::OpenPrompts() const {
  std::vector<PopupPermissionWindow*> open;
  // Deleted prompts and prompts already answered are skipped, so only windows still waiting are
  // listed.
  for (const auto& prompt : prompts_)
    if (prompt && prompt->Result() == windbreak::PermissionPrompt::Result::Undecided) open.push_back(prompt);
  return open;
}

void PopupStopper::WatchForUpdate() {
  // Polled every 100 ms. With no install path stored, the update check is skipped entirely.
  if (!installFolder_.isEmpty() && windbreak::UpdateInProgress(installFolder_)) End();
}

void PopupStopper::End() {
  // ended_ lets End run twice without effect, for example from the menu and again from the
  // destructor.
  if (ended_) return;
  ended_ = true;
  updateWatch_.stop();
  blink_.stop();
  controls::TrayRemove(kTrayId);
  tray_ = nullptr;
  monitor_.SetEnabled(false);
  for (const auto& prompt : prompts_)
    if (prompt) prompt->close();
  emit Ended();
}

}  // namespace brindale::app
