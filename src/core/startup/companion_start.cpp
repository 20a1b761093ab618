/*
 * Reads the install folder that the main program stores in its settings, and looks for the update
 * marker in that folder.
 */
#include "core/startup/companion_start.h"

#include <QFileInfo>

#include "core/paths/install_paths.h"
#include "core/settings/program_settings.h"

namespace brindale {
namespace {
// The fallback when the key is missing; a stored value of exactly "NO" counts as never ran too.
const QString kNeverRan = QStringLiteral("NO");
}

CompanionInstall FindCompanionInstall(const ProgramSettings& mainSettings, const QString& neverRanText) {
  const QString folder = mainSettings.Text(QLatin1String(settings_keys::kInstallPath), kNeverRan);
  // The refusal carries an empty folder, so callers must check refusal first.
  if (folder == kNeverRan) return {{}, UserMessage{neverRanText, {}, {}, {}, {}}};
  return {folder, std::nullopt};
}

std::optional<UserMessage> RefuseDuringUpdate(const QString& installFolder, const QString& text) {
  if (!QFileInfo::exists(InstallPaths(installFolder).UpdateMarker())) return std::nullopt;
  return UserMessage{text, UserMessage::Icon::Critical, QStringLiteral("Update in Progress"), {}, {}};
}

}  // namespace brindale
