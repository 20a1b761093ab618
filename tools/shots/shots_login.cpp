// The login windows and the Today in History note of the fixture user.
#include "app/history/today_in_history_window.h"
#include "app/login/enter_password_window.h"
#include "app/login/invalid_password_window.h"
#include "app/login/login_window.h"
#include "app/login/new_user_window.h"
#include "core/accounts/user_accounts.h"
#include "core/storage/database.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {
using namespace brindale::app;

// Built once, on the first call, from that fixture's paths and settings key. Every later call
// returns the same object.
UserAccounts& Accounts(ShotFixture& f) {
  static UserAccounts accounts(f.paths(), AccountFileKey(f.settings()));
  return accounts;
}

// The fixture user's settings record, open for the whole run.
storage::RecordSet& UserSettings(ShotFixture& f) {
  // The database and its settings table are opened once and stay open until the process exits. If
  // the database fails to open, an empty RecordSet is used instead.
  static auto db = storage::Database::Open(f.paths().UserDatabase(f.user()));
  static storage::RecordSet record =
      db ? (*db)->OpenTable(QStringLiteral("tblUserSettings")).value() : storage::RecordSet();
  return record;
}

BRINDALE_SHOT("login", [](ShotFixture& f) {
  auto window = std::make_unique<LoginWindow>(f.CheckContext(), Accounts(f), f.settings(),
                                              [](const QString&, const AccountFile&) { return Status::Ok(); });
  window->Load(false);
  return window;
});
BRINDALE_SHOT("new_user",
              [](ShotFixture& f) { return std::make_unique<NewUserWindow>(f.CheckContext(), Accounts(f)); });
BRINDALE_SHOT("invalid_password", [](ShotFixture& f) {
  return std::make_unique<InvalidPasswordWindow>(
      f.CheckContext(), Accounts(f),
      login::ForgottenPassword{f.user(), QStringLiteral("What was the name of your first pet?")});
});
BRINDALE_SHOT("enter_password", [](ShotFixture& f) {
  // The window is given two callbacks.
  return std::make_unique<EnterPasswordWindow>(
      f.Context(),
      [](const QString&) {
        // The unlock callback reports a wrong password and no key, whatever text is entered. The
        // key callback that follows does nothing.
        return login::BookUnlock{std::nullopt, login::WrongBookPassword()};
      },
      [](const secrets::BookKey&) {});
});
BRINDALE_SHOT("today_in_history", [](ShotFixture& f) {
  // The final callback does nothing.
  auto window = std::make_unique<TodayInHistoryWindow>(f.Context(), UserSettings(f),
                                                       f.paths().UserTodayInHistory(f.user()), [] {});
  window->Load();
  return window;
});

}  // namespace
}  // namespace brindale::shots
