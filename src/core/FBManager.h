#pragma once

#include <optional>
#include <string>

#include "platform/device/SocialNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// Everything the game asks of the social network apart from signing in: analytics and invitations.
class FBManager : public Component, public Singleton<FBManager> {
 public:
  explicit FBManager(Component& owner) : Component(owner) {}

  /// `LogAppEvent("muteClicked", std::nullopt, {{"fb_description", "..."}})`. Dropped until the network is initialised.
  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const AppEventParameters& parameters);

  /// Opens the invitation dialog and shows its outcome on the loading overlay.
  void FacebookInivte() { Run(Invite()); }

 private:
  static Task<> Invite();
};

}  // namespace velmora
