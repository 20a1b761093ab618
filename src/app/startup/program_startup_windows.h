#pragma once
// The windows the main program's start-up shows. Until the skinned check
// windows exist these are plain message boxes with the same texts.
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/startup/startup.h"

namespace brindale::app {

class ProgramStartupWindows final : public StartupWindows {
 public:
  // `skin` is the program's skin record; the login window and the windows
  // after it read it.
  ProgramStartupWindows(InstallPaths paths, ProgramSettings& settings, skins::SkinSettings& skin);
  void ShowDatabaseError() override;
  void ShowResolutionError() override;
  bool ShowDpiError() override;
  void CheckForUpdates(bool showResults) override;
  void LoadDefaultSkin() override;
  void LoadFontList() override;
  void LoadLogin() override;

 private:
  InstallPaths paths_;
  ProgramSettings& settings_;
  skins::SkinSettings& skin_;
};

}  // namespace brindale::app
