#pragma once
// A sound file the user browsed to for an alarm: refused when it cannot be
// played, else copied into the user's own alarm sounds (asked first, and
// asked again before one of the same name is replaced) or used where it is.
#include <QString>
#include <functional>
#include <optional>

#include "core/alarms/sound_library.h"
#include "core/paths/install_paths.h"
#include "core/util/user_message.h"

namespace brindale::alarms {

struct SoundImportAsking {
  std::function<bool(const UserMessage&)> askYes;
  std::function<void(const UserMessage&)> tell;
};

// The sound the list should select (adding it when it is not listed yet),
// or nothing: the file was refused, or copying it failed. Answering No to
// replacing a sound of the same name keeps the sound there and selects it.
std::optional<SoundChoice> TakeBrowsedSound(const InstallPaths& paths, const QString& user, const QString& source,
                                            const SoundImportAsking& asking);

}  // namespace brindale::alarms
