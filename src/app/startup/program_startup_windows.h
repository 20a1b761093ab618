#pragma once
// The windows the main program's start-up shows: the check windows when
// the computer fails a check, then the login window.
#include <functional>

#include "app/base/dialogs.h"
#include "app/base/message_boxes.h"
#include "app/base/window_context.h"
#include "app/base/window_printer.h"
#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/skins/skin_settings.h"
#include "core/startup/startup.h"
#include "platform/services.h"

namespace brindale::app {

class ProgramStartupWindows final : public StartupWindows {
 public:
  // `skin` is the program's skin record; the login window and the windows
  // after it read it. `loadLogin` loads the login window, start-up's last step.
  ProgramStartupWindows(InstallPaths paths, ProgramSettings& settings, skins::SkinSettings& skin,
                        platform::Services services, std::function<void(const StartupState&)> loadLogin);
  bool CheckMoviePlayer() override;
  void ShowDatabaseError() override;
  void ShowResolutionError() override;
  bool ShowDpiError() override;
  void CheckForUpdates(bool showResults) override;
  void LoadDefaultSkin() override;
  void LoadFontList() override;
  void LoadLogin(const StartupState& state) override;

 private:
  // The checks run before any skin is read: their windows take the
  // built-in one.
  WindowContext CheckWindowContext();

  InstallPaths paths_;
  ProgramSettings& settings_;
  skins::SkinSettings& skin_;
  platform::Services services_;
  skins::SkinSettings builtInSkin_;
  QtMessageBoxes messages_;
  DesktopDialogs dialogs_;
  QtWindowPrinter printer_;
  std::function<void(const StartupState&)> loadLogin_;
};

}  // namespace brindale::app
