#pragma once

#include <optional>
#include <string>

#include "platform/engine/Task.h"

namespace velmora {

/// Sign-in with the account of the device's games platform.
class GamesPlatform {
 public:
  virtual ~GamesPlatform() = default;

  /// The token to show to the game server; nothing if the player cancels.
  virtual Task<std::optional<std::string>> SignIn() = 0;
};

}  // namespace velmora
