#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

namespace velmora {

/// Adds up the sounds that are playing. The game changes them on its thread while `SoundStream` reads on its own.
class Mixer {
 public:
  /// Every clip is 16-bit mono at this rate.
  static constexpr int kSampleRate = 22'050;

  struct Voice {
    QByteArray samples;
    /// The next sample. In a loop it may lie beyond the end.
    int64_t position = 0;
    double volume = 1;
    bool loop = false;
  };

  /// A channel has one voice at a time.
  void Play(const void* channel, Voice voice);
  void Stop(const void* channel);

  /// Writes the next samples, and tells whether there was any voice in them.
  bool Fill(std::span<int16_t> out);

 private:
  std::mutex mutex_;
  std::map<const void*, Voice> voices_;
};

}  // namespace velmora
