#include "app/startup/program_startup_windows.h"

#include <QTimer>

#include "app/help/help_routes.h"
#include "app/startup/database_error_window.h"
#include "app/startup/dpi_error_window.h"
#include "app/startup/flash_error_window.h"
#include "app/startup/movie_player_check.h"
#include "app/startup/resolution_error_window.h"
#include "app/update/update_window.h"
#include "controls/cache_progress/cache_progress_window.h"
#include "render/font_list.h"

namespace brindale::app {
namespace {

constexpr int kQuietUpdateCheckDelayMs = 3000;

}  // namespace

ProgramStartupWindows::ProgramStartupWindows(InstallPaths paths, ProgramSettings& settings, skins::SkinSettings& skin,
                                             platform::Services services,
                                             std::function<void(const StartupState&)> loadLogin)
    : paths_(std::move(paths)),
      settings_(settings),
      skin_(skin),
      services_(services),
      builtInSkin_(skins::DefaultSkin(paths_.Root())),
      loadLogin_(std::move(loadLogin)) {}

WindowContext ProgramStartupWindows::CheckWindowContext() {
  return {paths_, builtInSkin_, messages_, services_, dialogs_};
}

bool ProgramStartupWindows::CheckMoviePlayer() {
  if (MoviePlayerUsable()) return true;
  FlashErrorWindow window(CheckWindowContext(), settings_);
  window.ShowModal();
  return false;
}

void ProgramStartupWindows::ShowDatabaseError() {
  DatabaseErrorWindow window(CheckWindowContext(), settings_);
  window.ShowModal();
}

void ProgramStartupWindows::ShowResolutionError() {
  ResolutionErrorWindow window(CheckWindowContext(), printer_);
  window.ShowModal();
}

bool ProgramStartupWindows::ShowDpiError() {
  DpiErrorWindow window(CheckWindowContext(), printer_);
  window.ShowModal();
  return !window.EndsProgram();
}

void ProgramStartupWindows::CheckForUpdates(bool showResults) {
  // Start-up never waits for the site: the quiet check answers later and
  // shows itself only to offer a newer version. It does not even start
  // (its window, the network, the interface scan) until the login window or
  // the month view of an automatic login is up and drawn.
  QTimer::singleShot(showResults ? 0 : kQuietUpdateCheckDelayMs, [this, showResults] {
    auto* window =
        new UpdateWindow({paths_, skin_, messages_, services_, dialogs_}, settings_, showResults, EndProgramForUpdate);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Check();
  });
}

void ProgramStartupWindows::LoadDefaultSkin() { skins::LoadDefaultSkin(skin_, paths_.Root()); }

void ProgramStartupWindows::LoadFontList() {
  render::InstallFontSubstitutes();
  render::FontListStore store{
      [this] { return settings_.Int(settings_keys::kFontCount, 0); },
      [this](int count) { settings_.SetText(settings_keys::kFontCount, QString::number(count)); }};
  // No month view is loaded yet, so the progress window has no owner.
  cache_progress::CacheProgressWindow progress(nullptr, skin_);
  render::ProgramFontList() = render::LoadFontList(paths_.Root(), store, &progress);
}

void ProgramStartupWindows::LoadLogin(const StartupState& state) {
  if (loadLogin_) loadLogin_(state);
}

}  // namespace brindale::app
