#pragma once

#include <string>

namespace velmora {

/// What the operating system knows and does for the game.
class SystemServices {
 public:
  virtual ~SystemServices() = default;

  virtual std::string AppVersion() const = 0;
  /// The same on every run. It signs a guest in, so it is as secret as a password.
  virtual std::string DeviceId() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace velmora
