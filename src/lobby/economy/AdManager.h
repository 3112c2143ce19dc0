#pragma once

#include <string>

#include "platform/device/RewardedAdverts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// Keeps one rewarded advert loaded, and asks the server for the chips once it has been watched. Its unit id comes
/// with the launch configuration, so it stays switched off until the first Menu.
class AdManager : public Component, public Singleton<AdManager> {
 public:
  explicit AdManager(Component& owner) : Component(owner) { SetEnabled(false); }

  /// False when no advert is ready.
  bool CheckAndShowRewardAd();

 private:
  void Start() override;
  void SetUpAppId();
  void SetRewardVideoListeners();
  void RequestRewardBasedVideo();
  void HandleRewardBasedVideoRewarded(const AdvertReward& reward);
  void HandleRewardBasedVideoClosed();

  RewardedAdverts* rewardBasedVideo_ = nullptr;
  std::string adMobAppId_;
};

}  // namespace velmora
