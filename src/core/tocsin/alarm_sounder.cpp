#include "core/tocsin/alarm_sounder.h"

#include <QFileInfo>

#include "platform/sound.h"

namespace brindale::tocsin {
namespace {
constexpr int kLoopMinutes = 2;
constexpr int kEveryOtherMinuteUntil = 60;
constexpr int kCycleMinutes = 24 * 60;

// Only a file goes to the player: a pipe or a device named as the sound
// keeps its loader waiting for good, which silences every later alarm and
// keeps the program from ending. Such an alarm nags with the alert.
QString PlayablePath(QString path) {
  const QFileInfo file(path);
  return file.exists() && !file.isFile() ? QString() : path;
}
}  // namespace

AlarmSounder::AlarmSounder(platform::Sound& sound, QString path, std::function<void()> beep)
    : sound_(sound), path_(PlayablePath(std::move(path))), beep_(std::move(beep)) {}

void AlarmSounder::Start() {
  minutes_ = 0;
  nagging_ = true;
  if (path_.isEmpty()) return;
  sound_.PlayLoop(path_);
  looping_ = true;
}

void AlarmSounder::MinutePassed() {
  if (!nagging_) return;
  ++minutes_;
  if (minutes_ == kLoopMinutes && looping_) {
    sound_.Stop();
    looping_ = false;
  }
  if (minutes_ >= kCycleMinutes) {
    // A fresh loop, not cut short by the single play of the same minute.
    minutes_ = 0;
    if (!path_.isEmpty()) {
      sound_.PlayLoop(path_);
      looping_ = true;
      return;
    }
  }
  const bool sounds = minutes_ < kEveryOtherMinuteUntil ? minutes_ % 2 == 0 : minutes_ % 60 == 0;
  if (sounds) PlayOnce();
}

void AlarmSounder::PlayOnce() {
  if (!path_.isEmpty() && QFileInfo::exists(path_))
    sound_.PlayOnce(path_);
  else if (beep_)
    beep_();
}

void AlarmSounder::Acknowledge() {
  nagging_ = false;
  Silence();
}

void AlarmSounder::Silence() {
  if (looping_) sound_.Stop();
  looping_ = false;
}

}  // namespace brindale::tocsin
