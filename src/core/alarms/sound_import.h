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

// The sound the list should select (adding it when it is not listed yet,
// or in place of the one listed under its name), or nothing: the file was
// refused, or copying it failed. A sound of the same name, the user's own or
// the library's, is replaced only after asking; No keeps it and selects it.
// The library itself is never written: its sound is replaced for this user
// by the copy in the user's folder.
std::optional<SoundChoice> TakeBrowsedSound(const InstallPaths& paths, const QString& user, const QString& source,
                                            const SoundImportAsking& asking);

}  // namespace brindale::alarms
