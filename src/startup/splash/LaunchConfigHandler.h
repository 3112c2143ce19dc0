#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

/// Fetches the launch configuration as its scene wakes, and copies it into `ServerConfig`.
class LaunchConfigHandler : public Component {
 public:
  explicit LaunchConfigHandler(Component& owner) : Component(owner) {}

  Event<> OnLaunchConfigFetchSuccess;
  Event<std::string> OnLaunchConfigFetchFailure;

 private:
  void Awake() override;
  void OnFetchCompleted(bool fromServer, bool settingsChanged, int httpStatus);
};

}  // namespace velmora
