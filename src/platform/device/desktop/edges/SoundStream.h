#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QThread>

#include <memory>

#include "platform/device/desktop/edges/Mixer.h"

namespace velmora {

/// Feeds a mixer's sound to the device from a thread of its own, so that loading a scene leaves no hole in the music.
/// It is one lasting stream because QSoundEffect, with one for each sound, cuts short clips off or loses them.
class SoundStream final : public QIODevice {
 public:
  SoundStream(QAudioDevice device, Mixer& mixer);
  ~SoundStream() override;

  /// Opens the stream unless it is open. It closes itself after a few seconds with nothing to play.
  void Wake();

 private:
  // On the stream's thread.
  void Open();
  void DropSink();
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }
  bool isSequential() const override { return true; }

  QAudioDevice device_;
  Mixer& mixer_;
  QThread thread_;
  std::unique_ptr<QAudioSink> sink_;
  qint64 silentSamples_ = 0;
};

}  // namespace velmora
