/*
 * Lists the alarm sounds a user may pick, turns an alarm's stored value back into a file path, and
 * supplies the steps of importing a browsed file. RefuseUnplayable checks the file by reading it
 * under the size cap and running PlayableWave. ImportTarget then names its place in the user's
 * folder, and CopySoundInto reads the file again and writes it there. The refusal and the two
 * questions are built fresh on each call for the sound window to show.
 */
#include "core/alarms/sound_library.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/alarms/wave_check.h"
#include "core/util/file_helpers.h"
#include "core/util/regular_file.h"

namespace brindale::alarms {
namespace {

// A few minutes of CD-quality stereo; anything longer is no alarm sound.
constexpr qint64 kMaxSoundBytes = 64ll * 1024 * 1024;
// The code every failed CopySoundInto carries, whether reading the source or writing the target
// failed.
enum SoundError { kSoundCannotCopy = 170 };

// Readable regular files matching *.wav, sorted by name with letter case ignored.
QStringList WaveFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

// Library entries store the bare file name, and the user's entries store own + name. A library
// "bell.wav" and a user "bell.wav" give one entry, {"bell.wav", own + "bell.wav"}, at the
// library's position. A name only the user has is appended after every library name.
std::vector<SoundChoice> AlarmSoundChoices(const InstallPaths& paths, const QString& user) {
  std::vector<SoundChoice> choices;
  for (const QString& name : WaveFiles(paths.SoundsFolder())) choices.push_back({name, name});
  if (user.isEmpty()) return choices;
  const QString own = paths.UserAlarmSoundsFolder(user);
  for (const QString& name : WaveFiles(own)) {
    // The user's sound of a library name is the one the user chose to keep.
    const auto same =
        std::find_if(choices.begin(), choices.end(), [&](const SoundChoice& c) { return c.shown == name; });
    if (same != choices.end())
      same->stored = own + name;
    else
      choices.push_back({name, own + name});
  }
  return choices;
}

// Any slash or backslash makes the value a path; "chime.wav" becomes SoundsFolder() + "chime.wav".
QString AlarmSoundPath(const InstallPaths& paths, const QString& stored) {
  if (stored.isEmpty()) return {};
  if (stored.contains(u'/') || stored.contains(u'\\')) return stored;
  return paths.SoundsFolder() + stored;
}

UserMessage NotASoundMessage() {
  return {QStringLiteral("That file is not a sound Brindale can play.  Please choose a wave (.wav) sound."),
          UserMessage::Icon::Warning,
          QStringLiteral("Invalid Sound"),
          UserMessage::Buttons::Ok,
          {}};
}

// A file that cannot be read and bytes that fail the wave check get the same refusal.
std::optional<UserMessage> RefuseUnplayable(const QString& path) {
  const Result<QByteArray> bytes = ReadRegularFile(path, kMaxSoundBytes);
  if (bytes && PlayableWave(*bytes)) return std::nullopt;
  return NotASoundMessage();
}

UserMessage ImportQuestion() {
  return {QStringLiteral("Would you like to copy this sound to your default alarm sounds directory?"),
          UserMessage::Icon::Question,
          QStringLiteral("Import Sound?"),
          UserMessage::Buttons::YesNo,
          {}};
}

UserMessage ReplaceQuestion() {
  return {QStringLiteral("A sound with that name already exists, do you want to replace it?"),
          UserMessage::Icon::Question,
          QStringLiteral("Replace Alarm Sound?"),
          UserMessage::Buttons::YesNo,
          {}};
}

// Only the file name is kept, so sources of the same name in different folders share one target.
QString ImportTarget(const InstallPaths& paths, const QString& user, const QString& source) {
  return paths.UserAlarmSoundsFolder(user) + FileNameOfPath(source);
}

Status CopySoundInto(const QString& source, const QString& target) {
  const Result<QByteArray> bytes = ReadRegularFile(source, kMaxSoundBytes);
  if (!bytes) return MakeError(kSoundCannotCopy, bytes.error().message);
  QDir().mkpath(QFileInfo(target).absolutePath());
  if (!WriteFileAtomically(target, *bytes))
    return MakeError(kSoundCannotCopy, QStringLiteral("Cannot write %1").arg(target));
  return Status::Ok();
}

}  // namespace brindale::alarms
