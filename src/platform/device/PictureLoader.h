#pragma once

#include <string>

#include "platform/engine/Task.h"

namespace velmora {

/// The outcome of a download: either `source` or `error` is set.
struct Picture {
  /// A URL that a QML Image can show without the network.
  std::string source;
  std::string error;
  /// The server said that there is no such picture, so asking again is of no use.
  bool notFound = false;
};

/// Fetches portraits from addresses that other players chose, and so trusts neither the address nor the answer.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;

  /// The picture, cropped round. Never throws; destroying the task abandons the download.
  virtual Task<Picture> Download(std::string url) = 0;
};

}  // namespace velmora
