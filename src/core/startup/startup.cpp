/*
 * Run drives the main program's start in a fixed order: it records the install path, clears the
 * update marker, runs a pending upgrader, then hands off to a running copy if there is one. It
 * next checks the movie player, the template database and the screen; each failed check ends the
 * start with EndedByCheck after a window has told the user. Finally it makes folders, loads the
 * default skin, optionally checks for updates, starts the companions and fonts, and loads the
 * login window.
 */
#include "core/startup/startup.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/startup/run_entries.h"
#include "core/startup/single_instance.h"
#include "core/storage/database.h"
#include "core/storage/schema.h"
#include "core/util/file_helpers.h"
#include "platform/autostart.h"
#include "platform/display.h"
#include "platform/shell.h"

namespace brindale {

// Requires at least 16-bit colour and exactly one of four sizes, so 1280x800 is not preferred. Run
// does not call it.
bool IsPreferredResolution(int width, int height, int colourDepth) {
  if (colourDepth < 16) return false;
  const QSize size(width, height);
  return size == QSize(800, 600) || size == QSize(1024, 768) || size == QSize(1280, 1024) || size == QSize(1600, 1200);
}

// Usable only when the file opens and its user settings table opens too.
bool TemplateDatabaseUsable(const InstallPaths& paths) {
  // Read-only: the shipped template sits in a program folder nobody may write.
  auto db = storage::Database::Open(paths.TemplateDatabase(), storage::Database::Mode::ReadOnly);
  return db.ok() && (*db)->OpenTable(QLatin1String(storage::user_settings::kTable)).ok();
}

Startup::Startup(InstallPaths paths, ProgramSettings& settings, platform::Services services, SingleInstance* instance,
                 StartupWindows& windows)
    : paths_(std::move(paths)), settings_(settings), services_(services), instance_(instance), windows_(windows) {}

void Startup::RunPendingUpgrader() {
  const QString upgrader = paths_.PendingUpgrader();
  if (!QFileInfo::exists(upgrader)) return;
  // Deleting a running program succeeds here, so wait for it to end first.
  services_.shell->RunAndWait(upgrader);
  TryDeleteFile(upgrader);
}

// Anything below 800x600, or 15-bit colour or less, is refused outright. A resolution other than
// 96 dpi goes on only when ShowDpiError returns true. Rounding lets a reported 96.4 pass.
bool Startup::ScreenUsable(const platform::ScreenInfo& screen) {
  if (screen.width < 800 || screen.height < 600 || screen.colourDepth <= 15) {
    windows_.ShowResolutionError();
    return false;
  }
  // 96 dots per inch is the 15 twips a pixel every window is laid out in.
  const bool at96 = std::lround(screen.dpiX) == 96 && std::lround(screen.dpiY) == 96;
  return at96 || windows_.ShowDpiError();
}

void Startup::MakeFolders() {
  for (const QString& folder : {paths_.UsersFolder(), paths_.ReadMesFolder(), paths_.WritableDataFolder(),
                                paths_.GlobalCacheFolder(), paths_.ExportedFolder(), paths_.ImportedFolder()})
    MakeFolder(folder);
}

// Both companions are on unless the settings say otherwise.
void Startup::StartCompanions() {
  using namespace settings_keys;
  // A companion the install lacks is neither started nor listed to start.
  if (settings_.Bool(kTocsin, true) && QFileInfo(paths_.Tocsin()).isExecutable()) {
    services_.shell->Start(paths_.Tocsin());
    AddTocsinRunEntry(*services_.autostart, paths_);
  }
  if (settings_.Bool(kWindbreak, true) && QFileInfo(paths_.Windbreak()).isExecutable()) {
    services_.shell->Start(paths_.Windbreak());
    AddWindbreakRunEntry(*services_.autostart, paths_);
  }
}

StartupOutcome Startup::Run() {
  using namespace settings_keys;
  // Written first, because companions read this key through FindCompanionInstall to find the
  // install.
  settings_.SetText(kInstallPath, paths_.Root());
  QFile::remove(paths_.UpdateMarker());
  RunPendingUpgrader();
  // With no SingleInstance given, the check is skipped entirely.
  if (instance_ && !instance_->TryBecomePrimary()) {
    // If another copy holds the lock but shows no month view, this copy carries on.
    if (instance_->AskRunningToShow() == SingleInstance::Running::ShownMonthView) return StartupOutcome::AlreadyRunning;
    instance_->Listen();  // this copy may show the month view a later start looks for
  }
  if (!windows_.CheckMoviePlayer()) return StartupOutcome::EndedByCheck;
  if (!TemplateDatabaseUsable(paths_)) {
    windows_.ShowDatabaseError();
    return StartupOutcome::EndedByCheck;
  }
  const platform::ScreenInfo screen = services_.display->Screen();
  if (!ScreenUsable(screen)) return StartupOutcome::EndedByCheck;
  // Chosen only after the screen has passed its checks.
  state_.layoutClass = skins::ChooseLayoutClass(QSize(screen.width, screen.height));
  MakeFolders();
  windows_.LoadDefaultSkin();
  state_.autoUpdate = settings_.Bool(kAutoUpdate, true);
  state_.cacheControl = settings_.Text(kCacheControl, QString::fromLatin1(kDefaultCacheControl));
  // The update check runs only when auto update is on, which is the default.
  if (state_.autoUpdate) windows_.CheckForUpdates(false);
  StartCompanions();
  windows_.LoadFontList();
  // Set before LoadLogin, which receives the whole state.
  state_.firstLogin = true;
  windows_.LoadLogin(state_);
  return StartupOutcome::LoginLoaded;
}

}  // namespace brindale
