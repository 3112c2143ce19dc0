#pragma once

#include <memory>

#include "platform/device/AudioOutput.h"
#include "platform/device/desktop/edges/Mixer.h"

namespace velmora {

class SoundStream;

/// The default sound device. Nothing is opened until there is something to hear. It must outlive its channels.
class Speaker final : public AudioOutput {
 public:
  Speaker();
  ~Speaker() override;

  std::unique_ptr<AudioChannel> CreateChannel() override;

 private:
  class Channel;

  /// Null where there is no sound device.
  SoundStream* Stream();

  Mixer mixer_;
  std::unique_ptr<SoundStream> stream_;
  bool hasLookedForDevice_ = false;
};

}  // namespace velmora
