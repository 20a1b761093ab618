// The options window, the restore window, the calendar server sync window, the Windbreaker window, the help menu window, the
// about window, the update window (offering a newer version, and the
// user's check answered "current") and the survey's waiting window.
#include "app/help/about_window.h"
#include "app/help/help_window.h"
#include "app/help/survey_window.h"
#include "app/options/options_window.h"
#include "app/options/restore_backup_window.h"
#include "app/options/windbreak_options_window.h"
#include "app/sync/sync_settings_window.h"
#include "app/update/update_window.h"
#include "core/accounts/user_accounts.h"
#include "core/storage/database.h"
#include "core/storage/record_set.h"
#include "core/upgrade/automatic_backups.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

options::OptionsSetup OptionsOf(ShotFixture& f) {
  // The window keeps a reference to the settings row for as long as it lives.
  static storage::RecordSet rows;
  if (auto opened = f.Database()->OpenTable(QStringLiteral("tblUserSettings"))) rows = std::move(*opened);
  const platform::Services services = f.Context().services;
  return {f.paths(), f.settings(), rows, *services.autostart, *services.shell, f.user(), 1024};
}

std::unique_ptr<QWidget> Update(ShotFixture& f, update::UpdateAnswer answer, bool showResults) {
  auto window = std::make_unique<app::UpdateWindow>(f.Context(), f.settings(), showResults, [] {});
  window->Answered(answer);
  return window;
}

}  // namespace

BRINDALE_SHOT("options", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::OptionsWindow>(f.Context(), OptionsOf(f));
});

// Two days' copies, so the list shows daily and weekly rows.
BRINDALE_SHOT("restore_backup", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  static UserAccounts accounts(f.paths(), AccountFileKey(f.settings()));
  const QString database = f.paths().UserDatabase(f.user());
  for (const QDate day : {QDate(2026, 12, 7), QDate(2026, 12, 14)})
    [[maybe_unused]] const auto taken = TakeDailyBackup(database, day);
  return std::make_unique<app::RestoreBackupWindow>(f.Context(), accounts, f.user());
});

BRINDALE_SHOT("sync_settings", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::SyncSettingsWindow>(f.Context(), *f.Database(), f.user());
});

BRINDALE_SHOT("windbreak_options", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::WindbreakOptionsWindow>(f.Context(), OptionsOf(f));
});

BRINDALE_SHOT("help_menu", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::HelpWindow>(f.Context());
});

BRINDALE_SHOT("about", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::AboutWindow>(f.Context(), f.settings());
});

BRINDALE_SHOT("update_newer",
              [](ShotFixture& f) -> std::unique_ptr<QWidget> { return Update(f, update::UpdateAnswer::Newer, false); });

BRINDALE_SHOT("update_current", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return Update(f, update::UpdateAnswer::Current, true);
});

BRINDALE_SHOT("survey", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  return std::make_unique<app::SurveyWindow>(f.Context(), f.settings(), *f.Database());
});

}  // namespace brindale::shots
