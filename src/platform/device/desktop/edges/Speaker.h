#pragma once

#include "platform/device/AudioOutput.h"

namespace velmora {

/// The default sound device. Nothing is opened or loaded until there is something to hear.
class Speaker final : public AudioOutput {
 public:
  std::unique_ptr<AudioChannel> CreateChannel() override;
};

}  // namespace velmora
