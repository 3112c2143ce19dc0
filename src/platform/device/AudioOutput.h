#pragma once

#include <memory>
#include <string>

namespace velmora {

/// Plays one clip at a time. A clip is the path of a bundled WAV file, such as ":/assets/sounds/sit.wav".
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;

  /// Starts the clip from its beginning, in place of whatever was playing. The volume runs from 0 to 1.
  virtual void Play(const std::string& clip, double volume, bool loop) = 0;
  virtual void Stop() = 0;
  /// A muted channel goes on playing, unheard.
  virtual void SetMuted(bool muted) = 0;

  virtual bool IsPlaying() const = 0;
  /// The clip last started, also after it has ended.
  virtual const std::string& Clip() const = 0;
};

/// The loudspeaker. Without one, channels behave the same and stay silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
};

}  // namespace velmora
