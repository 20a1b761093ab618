#pragma once
// The main program from the login window to log out and exit: which window
// comes after which, and what a session sets up and ends. One per run.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "app/base/dialogs.h"
#include "app/base/window_context.h"
#include "app/login/login_window.h"
#include "app/session/month_view_factory.h"
#include "core/accounts/session.h"
#include "core/accounts/user_accounts.h"
#include "core/secrets/book_key.h"
#include "core/skins/graphics_cache.h"
#include "core/settings/program_settings.h"
#include "platform/wallpaper.h"

namespace brindale::app {

class ProgramSession final : public QObject {
  Q_OBJECT

 public:
  // `skin` is the program's skin record: the login window resets it to the
  // built-in skin, the month view reads the user's into it. The services
  // must hold a sound service.
  ProgramSession(const InstallPaths& paths, ProgramSettings& settings, skins::SkinSettings& skin,
                 MessageBoxes& messages, Dialogs& dialogs, platform::Services services, MonthViewFactory monthView);
  ~ProgramSession() override;

  // The last step of start-up, and the end of a log out. Only the run's
  // first load may log a user in automatically.
  void LoadLogin();
  // The "CacheControl" setting as start-up read it, kept for the run.
  void SetCacheControl(const QString& cacheControl) { cacheControl_ = cacheControl; }
  const QString& cacheControl() const { return cacheControl_; }

  // The session set-up for a user the login window let in: login sound,
  // account file, folders, database, then the Today in History window or
  // the month view. An error leaves no user logged in.
  Status StartSession(const QString& name, const AccountFile& account);

  // From the month view's menu and frame. Both ask first while other
  // windows are open; any answer but Yes changes nothing.
  void LogOut();
  void ExitProgram();

  // The password book's guard; the book itself opens through the opener.
  void OpenPasswordPrompt();
  void SetPasswordBookOpener(std::function<void(const secrets::BookKey&)> open) { openPasswordBook_ = std::move(open); }
  // Runs when log out or exit goes ahead, before any window closes (the
  // month view saves the month as wallpaper there when the user chose it).
  void SetBeforeLeaving(std::function<void()> run) { beforeLeaving_ = std::move(run); }
  // The desktop's wallpaper setter (the program's LinuxWallpaper, a fake in
  // tests); none: the wallpaper file is written and not shown.
  void SetWallpaper(platform::Wallpaper* wallpaper) { wallpaper_ = wallpaper; }
  platform::Wallpaper* wallpaper() const { return wallpaper_; }

  const WindowContext& context() const { return context_; }
  // The session's skin record, the one context() shows.
  skins::SkinSettings& skin() { return skin_; }
  ProgramSettings& settings() { return settings_; }
  UserAccounts& accounts() { return accounts_; }
  Session& session() { return session_; }
  LoginWindow* loginWindow() const { return login_; }
  SkinnedWindow* monthView() const { return monthView_; }

 signals:
  // Exit has run and the month view is gone: the program ends.
  void ProgramEnded();

 private:
  void OpenTodayInHistory();
  void OpenMonthView();
  void Leave(bool exiting);
  void EndSession(bool exiting);
  void MonthViewGone();
  // The open windows besides the month view, in the order they were shown.
  QList<QWidget*> OtherWindows() const;

  WindowContext context_;
  ProgramSettings& settings_;
  skins::SkinSettings& skin_;
  MonthViewFactory makeMonthView_;
  UserAccounts accounts_;
  Session session_;
  std::function<void(const secrets::BookKey&)> openPasswordBook_;
  std::function<void()> beforeLeaving_;
  platform::Wallpaper* wallpaper_ = nullptr;
  bool firstLoad_ = true;
  QString cacheControl_ = skins::kDefaultCacheControl;
  bool exiting_ = false;
  QPointer<LoginWindow> login_;
  QPointer<SkinnedWindow> monthView_;
};

}  // namespace brindale::app
