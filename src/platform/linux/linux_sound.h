/*
 * Sound on Qt Multimedia: one QSoundEffect, made at the first play and reused, so starting a sound
 * stops the one playing.
 */
#pragma once
#include <QString>
#include <memory>

#include "platform/sound.h"

class QSoundEffect;

namespace brindale::platform {

class LinuxSound final : public Sound {
 public:
  LinuxSound();
  ~LinuxSound() override;
  void PlayOnce(const QString& path) override;
  void PlayLoop(const QString& path) override;
  void PlayAndWait(const QString& path) override;
  void Stop() override;

 private:
  void Play(const QString& path, int loops);
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace brindale::platform
