#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace velmora {

class LaunchConfigHandler;
class SplashView;

/// Drives the start-up: launch configuration, version and maintenance gate, game configuration, server link, push,
/// and then the Login scene. Whatever fails on the way ends in the popup that starts it all again.
class SplashController : public Component {
 public:
  SplashController(Component& owner, SplashView& splashView, LaunchConfigHandler& remoteConfigHandler)
      : Component(owner), splashView_(splashView), remoteConfigHandler_(remoteConfigHandler) {}

  void CheckAppVersionAndServerUpdates();

 private:
  void OnEnable() override;

  void OnLaunchConfigFetchSuccess();
  void OnRemoteConfigFetchSuccess();
  void OnInitHalvexSuccess();
  void OnInitPushwellSuccess();
  void OnStartUpFailure(const std::string& status);

  SplashView& splashView_;
  LaunchConfigHandler& remoteConfigHandler_;
};

}  // namespace velmora
