#include "app/session/program_session.h"

#include <QApplication>
#include <QEvent>

#include "app/history/today_in_history_window.h"
#include "app/login/enter_password_window.h"
#include "app/login/login_window.h"
#include "app/base/user_messages.h"
#include "core/login/leaving.h"
#include "platform/sound.h"

namespace brindale::app {
ProgramSession::ProgramSession(const InstallPaths& paths, ProgramSettings& settings, skins::SkinSettings& skin,
                               MessageBoxes& messages, Dialogs& dialogs, platform::Services services,
                               MonthViewFactory monthView)
    : context_{paths, skin, messages, services, dialogs},
      settings_(settings),
      skin_(skin),
      makeMonthView_(std::move(monthView)),
      accounts_(paths, AccountFileKey(settings)),
      session_(accounts_, *services.sound) {}

// The windows it loaded live on their own; they must not outlive the
// accounts, settings and session they read.
ProgramSession::~ProgramSession() {
  if (monthView_) disconnect(monthView_, nullptr, this, nullptr);
  delete monthView_.data();
  delete login_.data();
}

QList<QWidget*> ProgramSession::OtherWindows() const {
  QList<QWidget*> windows;
  for (SkinnedWindow* window : SkinnedWindow::ShownInOrder())
    if (window != monthView_ && window->isVisible()) windows.append(window);
  return windows;
}

void ProgramSession::LoadLogin() {
  // Whoever logged out, the login window wears the built-in skin.
  skins::LoadDefaultSkin(skin_, context_.paths.Root());
  auto* window =
      new LoginWindow(context_, accounts_, settings_,
                      [this](const QString& name, const AccountFile& account) { return StartSession(name, account); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  login_ = window;
  const bool firstLoad = firstLoad_;
  firstLoad_ = false;
  window->Load(firstLoad);
}

Status ProgramSession::StartSession(const QString& name, const AccountFile& account) {
  exiting_ = false;
  auto first = session_.StartSession(name, account);
  if (const auto notice = session_.TakeRestoreNotice()) context_.messages.Ask(*notice, nullptr);
  if (!first) {
    session_.CloseUserDatabase();
    [[maybe_unused]] const Status ended = session_.EndSession(false);
    return first.error();
  }
  if (*first == Session::FirstWindow::TodayInHistory)
    OpenTodayInHistory();
  else
    OpenMonthView();
  return Status::Ok();
}

void ProgramSession::OpenTodayInHistory() {
  auto* window =
      new TodayInHistoryWindow(context_, session_.settings(), context_.paths.UserTodayInHistory(session_.CurrentUser()),
                               [this] { OpenMonthView(); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Without a note for today it has opened the month view already.
  if (!window->Load()) window->deleteLater();
}

void ProgramSession::OpenMonthView() {
  if (!makeMonthView_) return;
  SkinnedWindow* window = makeMonthView_(*this);
  if (!window) return;
  window->setAttribute(Qt::WA_DeleteOnClose);
  monthView_ = window;
  connect(window, &QObject::destroyed, this, &ProgramSession::MonthViewGone);
}

void ProgramSession::LogOut() { Leave(false); }

void ProgramSession::ExitProgram() { Leave(true); }

void ProgramSession::Leave(bool exiting) {
  if (!monthView_) return;
  SkinnedWindow& monthView = *monthView_;
  const QString user = session_.CurrentUser();
  if (!OtherWindows().isEmpty() && !AskYes(monthView, login::LeaveQuestion(exiting))) return;
  if (beforeLeaving_) beforeLeaving_();
  EndSession(exiting);
  monthView.hide();
  const QString sound = context_.paths.UserLogoutSound(user);
  if (exiting) {
    // The sound player keeps the event loop turning while it waits, so the
    // hidden month view goes from the screen first.
    context_.services.sound->PlayAndWait(sound);
  } else {
    context_.services.sound->PlayOnce(sound);
  }
  monthView.CloseSoon();
}

void ProgramSession::EndSession(bool exiting) {
  exiting_ = exiting;
  // The most recently shown first; they may still save into the session.
  const QList<QWidget*> others = OtherWindows();
  for (auto it = others.rbegin(); it != others.rend(); ++it) (*it)->close();
  // Scratch files a window could not give up stay; nothing reads them again.
  [[maybe_unused]] const Status ended = session_.EndSession(exiting);
  if (!exiting) LoadLogin();
}

void ProgramSession::MonthViewGone() {
  // The month view held the user's database until it unloaded.
  if (session_.CurrentUser().isEmpty() || exiting_) session_.CloseUserDatabase();
  if (exiting_) emit ProgramEnded();
}

void ProgramSession::OpenPasswordPrompt() {
  auto unlock = [this](const QString& typed) {
    if (!session_.database()) return login::BookUnlock{std::nullopt, login::WrongBookPassword()};
    return login::UnlockPasswordBook(accounts_, session_.CurrentUser(), *session_.database(), typed);
  };
  auto* window = new EnterPasswordWindow(context_, unlock, [this](const secrets::BookKey& key) {
    if (openPasswordBook_) openPasswordBook_(key);
  });
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

}  // namespace brindale::app
