#include "core/alarms/sound_import.h"

#include <QFileInfo>

#include "core/util/file_helpers.h"

namespace brindale::alarms {
namespace {

std::optional<SoundChoice> ListedSound(const InstallPaths& paths, const QString& user, const QString& name) {
  for (const SoundChoice& choice : AlarmSoundChoices(paths, user))
    if (choice.shown == name) return choice;
  return std::nullopt;
}

}  // namespace

std::optional<SoundChoice> TakeBrowsedSound(const InstallPaths& paths, const QString& user, const QString& source,
                                            const SoundImportAsking& asking) {
  if (source.isEmpty()) return std::nullopt;
  if (const auto refusal = RefuseUnplayable(source)) {
    asking.tell(*refusal);
    return std::nullopt;
  }
  // Left where it is, the alarm names the file by its full path.
  if (!asking.askYes(ImportQuestion())) return SoundChoice{source, source};
  const QString target = ImportTarget(paths, user, source);
  const SoundChoice imported{FileNameOfPath(source), target};
  // A shipped sound of that name counts as well: the list shows each name once.
  const std::optional<SoundChoice> listed = ListedSound(paths, user, imported.shown);
  const bool replacing = listed || QFileInfo::exists(target);
  if (replacing && !asking.askYes(ReplaceQuestion())) return listed.value_or(imported);
  if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) return imported;
  if (!CopySoundInto(source, target)) return std::nullopt;
  return imported;
}

}  // namespace brindale::alarms
