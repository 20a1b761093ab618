#pragma once
#include <QString>

namespace brindale::platform {

// Wave sounds. A file that cannot be played, or no sound device, is silence,
// never an error.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void PlayOnce(const QString& path) = 0;     // asynchronous
  virtual void PlayLoop(const QString& path) = 0;     // repeats until Stop
  virtual void PlayAndWait(const QString& path) = 0;  // returns when it ends
  virtual void Stop() = 0;
};

}  // namespace brindale::platform
