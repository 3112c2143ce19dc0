/*
 * Keeps a rewarded advert going round in a cycle: load, show, reward, close, load again. `Start`
 * sets up the unit id, the SDK and the listeners, then loads the first advert; after that the
 * SDK's events drive the class. Most events are only logged, while the reward and the closing lead
 * to further work.
 */
#include "lobby/economy/AdManager.h"

#include "core/config/AppPrefs.h"
#include "core/config/ServerConfig.h"
#include "core/session/HalvexSessionManager.h"
#include "platform/device/Device.h"

namespace velmora {

void AdManager::Start() {
  // The id has to be chosen first, since both `Initialize` and `Load` are given `adMobAppId_`.
  SetUpAppId();
  Log("App id got is : {0}", adMobAppId_);
  Log("Initialising Ad Mob SDK...");
  Device::Instance().adverts.Initialize(adMobAppId_);
  Log("Ad Mob SDK is Initialised !");
  Log("Getting reference for video reward...");
  // Null until this point, which is how `CheckAndShowRewardAd` can tell that the component has not
  // started.
  rewardBasedVideo_ = &Device::Instance().adverts;
  // Attached before the first load, so that no event of that load is missed.
  SetRewardVideoListeners();
  RequestRewardBasedVideo();
}

void AdManager::SetUpAppId() {
  const auto& config = ServerConfig::Instance();
  adMobAppId_ = HalvexSessionManager::Instance().build.IsProduction ? config.AdMobAndroidVideoRewardUnitIdPro
                                                                    : config.AdMobAndroidVideoRewardUnitIdTest;
}

void AdManager::SetRewardVideoListeners() {
  Log("Setting up listeners for the Reward Video Ad...");
  const auto onlyLog = [this](Event<>& event, const char* name) {
    // The lambda copies just the pointer, so `name` must be a string literal or something else
    // that outlives the listener.
    ListenAlways(event, [name] { Log("HandleRewardBasedVideo{0} event received", name); });
  };
  onlyLog(rewardBasedVideo_->OnLoaded, "Loaded");
  onlyLog(rewardBasedVideo_->OnOpened, "Opened");
  onlyLog(rewardBasedVideo_->OnStarted, "Started");
  onlyLog(rewardBasedVideo_->OnLeftApplication, "LeftApplication");
  ListenAlways(rewardBasedVideo_->OnFailedToLoad, [](const std::string& message) {
    Log("HandleRewardBasedVideoFailedToLoad event received with message: {0}", message);
  });
  ListenAlways(rewardBasedVideo_->OnRewarded, &AdManager::HandleRewardBasedVideoRewarded);
  ListenAlways(rewardBasedVideo_->OnClosed, &AdManager::HandleRewardBasedVideoClosed);
}

void AdManager::RequestRewardBasedVideo() {
  Log("Requesting an ad...");
  Log("Loading the ad...");
  rewardBasedVideo_->Load(adMobAppId_);
  Log("Ad is loaded!");
}

bool AdManager::CheckAndShowRewardAd() {
  Log("Checking and Showing Reward Ad!!");
  // The null check must stand first: a click can come before `Start` has run.
  if (!rewardBasedVideo_ || !rewardBasedVideo_->IsLoaded()) {
    Log("Rewarded ad is not ready yet");
    return false;
  }
  Log("Checking and Showing Reward Ad!!");
  rewardBasedVideo_->Show();
  return true;
}

void AdManager::HandleRewardBasedVideoRewarded(const AdvertReward& reward) {
  Log("HandleRewardBasedVideoRewarded event received for {0} {1}", reward.amount, reward.type);
  // Written before the request goes out, so the type of the reward is already on the device while
  // the server's answer is pending.
  AppPrefs::SetString(AppPrefs::prefs_pending_ad_reward, reward.type);
  HalvexSessionManager::Instance().rpcHandler.RewardChipsOnAdView();
}

void AdManager::HandleRewardBasedVideoClosed() {
  Log("HandleRewardBasedVideoClosed event received");
  // Runs whether or not a reward was earned, so an advert closed early is followed by a new load
  // as well.
  RequestRewardBasedVideo();
}

}  // namespace velmora
