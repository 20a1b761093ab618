#pragma once
// The alarm sounds: the install's library in data/sounds/ and the sounds a
// user imported into their own folder. An alarm stores a sound as the file
// name of a library sound, or as a full path (it then holds a "/"), which
// is how imported sounds and sounds left where they are get stored.
#include <QString>
#include <vector>

#include "core/paths/install_paths.h"
#include "core/util/user_message.h"

namespace brindale::alarms {

struct SoundChoice {
  QString shown;   // what the sound list shows
  QString stored;  // what an alarm stores
  bool operator==(const SoundChoice&) const = default;
};

// The library's wave files by name, then the user's imported ones, each
// part in name order; each name once: a user's sound named like a library
// one stands in the library one's place.
std::vector<SoundChoice> AlarmSoundChoices(const InstallPaths& paths, const QString& user);

// The file an alarm's sound names; empty for none. A full path (also one
// written with "\" by an older install) is taken as it is.
QString AlarmSoundPath(const InstallPaths& paths, const QString& stored);

// The refusal of a file that is no sound the program can play.
UserMessage NotASoundMessage();
// Nothing when the file is a wave the program can play, else the refusal.
std::optional<UserMessage> RefuseUnplayable(const QString& path);

// Importing a sound the user chose: what the sound window asks, in order.
UserMessage ImportQuestion();
UserMessage ReplaceQuestion();

// Where an imported file goes: the user's alarm sound folder, under its
// own file name.
QString ImportTarget(const InstallPaths& paths, const QString& user, const QString& source);
// Copies the file there, over one of that name. The copy is whole or not
// made: an existing sound stays as it was when anything fails.
Status CopySoundInto(const QString& source, const QString& target);

}  // namespace brindale::alarms
