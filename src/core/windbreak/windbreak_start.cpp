/*
 * Runs the popup stopper's start-up checks on the shared companion-start helpers, each with its
 * own refusal text. It also finds the main program for the tray's open entry. Each result carries
 * either a value or the message to show instead.
 */
#include "core/windbreak/windbreak_start.h"

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"
#include "core/startup/companion_start.h"

namespace brindale::windbreak {

InstallFolderFound FindInstallFolder(const ProgramSettings& mainSettings) {
  CompanionInstall found =
      FindCompanionInstall(mainSettings, QStringLiteral("Please run Brindale prior to starting Windbreaker!"));
  // The folder and refusal move over unchanged from the companion result.
  return {std::move(found.folder), std::move(found.refusal)};
}

std::optional<UserMessage> UpdateInProgress(const QString& installFolder) {
  return RefuseDuringUpdate(
      installFolder,
      QStringLiteral("Please run Brindale to complete the current update in progress before running Windbreaker!"));
}

MainProgramStart MainProgramToStart(const ProgramSettings& mainSettings) {
  const QString folder = mainSettings.Text(QLatin1String(settings_keys::kInstallPath));
  // An empty install path means the main program never recorded its folder, so there is nothing to
  // start. The message keeps the default icon and title, an Ok button and no set default.
  if (folder.isEmpty())
    return {{},
            UserMessage{
                QStringLiteral("Please run Brindale manually prior to running it from Windbreaker™!"), {}, {}, {}, {}}};
  // The program path is derived from the recorded folder through InstallPaths.
  return {InstallPaths(folder).MainProgram(), std::nullopt};
}

}  // namespace brindale::windbreak
