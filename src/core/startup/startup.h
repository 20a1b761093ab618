#pragma once
// What the main program does from its start to the login window, as one
// procedure whose windows are handed in, so every check runs in tests.
#include <QString>

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/month_layout.h"
#include "platform/display.h"
#include "platform/services.h"

namespace brindale {

class SingleInstance;

// Kept for the whole run.
struct StartupState {
  skins::LayoutClass layoutClass = skins::LayoutClass::k800;
  bool autoUpdate = true;
  QString cacheControl;
  bool firstLogin = false;
};

// The windows start-up may show; the main program passes its own.
class StartupWindows {
 public:
  virtual ~StartupWindows() = default;
  // False when the buttons' movie player is missing; its window has told
  // the user, and the program ends.
  virtual bool CheckMoviePlayer() = 0;
  virtual void ShowDatabaseError() = 0;    // the program ends after it
  virtual void ShowResolutionError() = 0;  // the program ends after it
  virtual bool ShowDpiError() = 0;         // true: the user chose to go on
  virtual void CheckForUpdates(bool showResults) = 0;
  virtual void LoadDefaultSkin() = 0;
  virtual void LoadFontList() = 0;
  // Start-up's last step; what it read for the run is handed on.
  virtual void LoadLogin(const StartupState& state) = 0;
};

enum class StartupOutcome {
  LoginLoaded,     // the program runs on at its login window
  AlreadyRunning,  // the running copy was brought to the front
  EndedByCheck,    // a start-up check window ended the program
};

bool IsPreferredResolution(int width, int height, int colourDepth);
// True when the main program's template database and its settings table open.
bool TemplateDatabaseUsable(const InstallPaths& paths);

class Startup {
 public:
  Startup(InstallPaths paths, ProgramSettings& settings, platform::Services services, SingleInstance* instance,
          StartupWindows& windows);

  StartupOutcome Run();
  const StartupState& state() const { return state_; }

  // Runs a waiting Upgrader, waits for it and removes it.
  void RunPendingUpgrader();

 private:
  bool ScreenUsable(const platform::ScreenInfo& screen);
  void MakeFolders();
  void StartCompanions();

  InstallPaths paths_;
  ProgramSettings& settings_;
  platform::Services services_;
  SingleInstance* instance_;
  StartupWindows& windows_;
  StartupState state_;
};

}  // namespace brindale
