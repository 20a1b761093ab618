#include "core/windbreak/windbreak_start.h"

#include <QFileInfo>

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"

namespace brindale::windbreak {
namespace {
const QString kNeverRan = QStringLiteral("NO");

QString InstallPathOf(const ProgramSettings& mainSettings, const QString& fallback) {
  return mainSettings.Text(QLatin1String(settings_keys::kInstallPath), fallback);
}
}  // namespace

InstallFolderFound FindInstallFolder(const ProgramSettings& mainSettings) {
  const QString folder = InstallPathOf(mainSettings, kNeverRan);
  if (folder == kNeverRan)
    return {{}, UserMessage{QStringLiteral("Please run Brindale prior to starting Windbreaker!"), {}, {}, {}, {}}};
  return {folder, std::nullopt};
}

std::optional<UserMessage> UpdateInProgress(const QString& installFolder) {
  if (!QFileInfo::exists(InstallPaths(installFolder).UpdateMarker())) return std::nullopt;
  return UserMessage{
      QStringLiteral("Please run Brindale to complete the current update in progress before running Windbreaker!"),
      UserMessage::Icon::Critical,
      QStringLiteral("Update in Progress"),
      {},
      {}};
}

MainProgramStart MainProgramToStart(const ProgramSettings& mainSettings) {
  const QString folder = InstallPathOf(mainSettings, {});
  if (folder.isEmpty())
    return {{},
            UserMessage{
                QStringLiteral("Please run Brindale manually prior to running it from Windbreaker™!"), {}, {}, {}, {}}};
  return {InstallPaths(folder).MainProgram(), std::nullopt};
}

}  // namespace brindale::windbreak
