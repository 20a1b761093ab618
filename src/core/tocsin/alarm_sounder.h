#pragma once
// The sound of a shown alarm. The alarm's sound loops for about two minutes
// from the moment the window shows; after that the window nags: the sound
// once every two minutes to the end of the first hour, then once an hour,
// and after 24 hours the loop starts again and so does the cycle.
// Acknowledging stops the sound and the nagging; closing the window stops
// what still plays. An alarm without a sound file loops nothing and nags
// with the desktop's own alert sound.
#include <QString>
#include <functional>

namespace brindale::platform {
class Sound;
}

namespace brindale::tocsin {

class AlarmSounder {
 public:
  // The window's timer ticks once a minute while Nagging().
  static constexpr int kMinuteMs = 60000;

  // `path` is the resolved sound file, empty for none; `beep` is the
  // desktop's alert sound.
  AlarmSounder(platform::Sound& sound, QString path, std::function<void()> beep);

  void Start();
  void MinutePassed();
  void Acknowledge();
  void Silence();

  bool Looping() const { return looping_; }
  bool Nagging() const { return nagging_; }
  int Minutes() const { return minutes_; }

 private:
  void PlayOnce();

  platform::Sound& sound_;
  QString path_;
  std::function<void()> beep_;
  bool looping_ = false;
  bool nagging_ = false;
  int minutes_ = 0;
};

}  // namespace brindale::tocsin
