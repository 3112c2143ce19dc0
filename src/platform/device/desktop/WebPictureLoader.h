#pragma once

#include "platform/device/PictureLoader.h"
#include "platform/engine/Clock.h"
#include "platform/link/Transport.h"

namespace velmora {

/// Downloads over http and https only, bounded in time, bytes and pixels, and decodes raster formats only.
class WebPictureLoader final : public PictureLoader {
 public:
  WebPictureLoader(link::Transport& transport, Clock& clock) : transport_(transport), clock_(clock) {}

  Task<Picture> Download(std::string url) override;

 private:
  link::Transport& transport_;
  Clock& clock_;
};

}  // namespace velmora
