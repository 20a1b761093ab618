#pragma once
// What the popup stopper checks before it watches anything: the main
// program must have run (it leaves the install folder in its settings),
// and no update may be in progress.
#include <QString>
#include <optional>

#include "core/util/user_message.h"

namespace brindale {
class ProgramSettings;
}

namespace brindale::windbreak {

// The install folder the main program left, or the message that ends the
// stopper when it never ran.
struct InstallFolderFound {
  QString folder;
  std::optional<UserMessage> refusal;
};
InstallFolderFound FindInstallFolder(const ProgramSettings& mainSettings);

// The message that ends the stopper while an update is in progress.
std::optional<UserMessage> UpdateInProgress(const QString& installFolder);

// "Open Brindale" from the tray menu: the program to start, or why not.
struct MainProgramStart {
  QString program;
  std::optional<UserMessage> refusal;
};
MainProgramStart MainProgramToStart(const ProgramSettings& mainSettings);

}  // namespace brindale::windbreak
