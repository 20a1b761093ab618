#pragma once
// What every window of the main program is handed when it is made: where
// the install lives, the skin of this session (owned by the session, read
// when the window sets itself up), who answers its message boxes and its
// desktop dialogs, and the platform services it may use.
#include "core/paths/install_paths.h"
#include "core/skins/skin_settings.h"
#include "platform/services.h"

namespace brindale::app {

class Dialogs;
class MessageBoxes;

struct WindowContext {
  InstallPaths paths;
  const skins::SkinSettings& skin;
  MessageBoxes& messages;
  platform::Services services;
  Dialogs& dialogs;
};

}  // namespace brindale::app
