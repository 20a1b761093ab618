#include "platform/linux/linux_sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QWaveDecoder>

namespace brindale::platform {
namespace {
// Without a sound device QSoundEffect keeps saying "playing", so a
// synchronous play waits for the file's own length, bounded, and no longer.
int WaveLengthMs(const QString& path) {
  const qint64 bytes = QFileInfo(path).size();
  // 16-bit stereo 44.1 kHz is the longest a wave byte can last among common
  // formats; assume it so we never wait less than the sound.
  return static_cast<int>(qBound(qint64(0), bytes * 1000 / (44100 * 4) + 100, qint64(10000)));
}
}  // namespace

LinuxSound::LinuxSound() = default;
LinuxSound::~LinuxSound() = default;

void LinuxSound::Play(const QString& path, int loops) {
  // Silence, never a default; and never a pipe or device, whose opening
  // would hold up the loader that every sound shares.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->stop();
  effect_->setSource(QUrl::fromLocalFile(path));
  effect_->setLoopCount(loops);
  effect_->play();
}

void LinuxSound::PlayOnce(const QString& path) { Play(path, 1); }
void LinuxSound::PlayLoop(const QString& path) { Play(path, QSoundEffect::Infinite); }

void LinuxSound::PlayAndWait(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  Play(path, 1);
  QElapsedTimer timer;
  timer.start();
  const int limit = WaveLengthMs(path);
  while (timer.elapsed() < limit && effect_ && effect_->isPlaying())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void LinuxSound::Stop() {
  if (effect_) effect_->stop();
}

}  // namespace brindale::platform
