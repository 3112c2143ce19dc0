#include "core/PushwellManager.h"
#include "core/config/RemoteConfig.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/login/LoginController.h"
#include "startup/login/LoginView.h"

namespace velmora {
namespace {

constexpr auto kTag = "OnMyProfileFetchSuccess";

UserModel& Model() { return CustomGameManager::Instance().userModel.value(); }

void OpenAccount(const std::string& email, int64_t startingChips) {
  Model().UpdateUserMeatdata(UserModel::GetDefaultUserMetadata(email));
  Model().UpdateUserCurrentChips(startingChips);
}

/// Puts this device's push id into the account, and tells whether it held another.
bool AdoptPushId() {
  const std::string pushId = PushwellManager::Instance().GetPushwellUserId();
  Log("[{0}] Pushwell user id = {1}", kTag, pushId);
  if (Model().userData.metadata.value_or(UserMetadata()).o_s_id == pushId) return false;
  Model().UpdatePushwellUserId(pushId);
  return true;
}

}  // namespace

void LoginController::OnMyProfileFetchSuccess(const link::User& account) {
  if (account.id.empty()) return;
  auto& game = CustomGameManager::Instance();
  game.SetUserDetails(account);
  Model().UpdateUserAvatarUrl(picUrl_);
  Log("[{0}] User Profile Fetched", kTag);
  LoadingManager::Instance().SetLoadingText(kLoggingUser);

  switch (game.loginType) {
    case LoginType::GUEST: return SetUpGuest(account);
    case LoginType::FACEBOOK: return SetUpSocialAccount(account, RemoteConfig::Game().OnFBRegisterCoins);
    case LoginType::GOOGLE_PLAY: return SetUpSocialAccount(account, RemoteConfig::Game().OnGoogleRegisterCoins);
    case LoginType::NONE: return;
  }
}

void LoginController::SetUpGuest(const link::User& account) {
  const bool pushIdChanged = AdoptPushId();
  if (account.display_name.empty()) {
    Log("[{0}] Name is Empty", kTag);
    loginView_.SetUserProfileUpdatePanel(true);
    return LoadingManager::Instance().HideLoadingPanel();
  }
  if (pushIdChanged) return UpdateUserProfile(/*created=*/false);
  Log("[{0}] Guest Name is={1}", kTag, account.display_name);
  Log("[{0}] Moving to Menu Scene", kTag);
  LoadMenuScene();
}

void LoginController::CreateGuestAccount(const std::string& name, const std::string& avatarUrl) {
  Model().UpdateName(name);
  Model().UpdateUserAvatarUrl(avatarUrl);
  OpenAccount("", RemoteConfig::Game().OnGuestRegisterCoins);
  // The defaults have no push id, and without one the first session could not be reached.
  AdoptPushId();
  UpdateUserProfile(/*created=*/true);
}

void LoginController::SetUpSocialAccount(const link::User& account, int64_t startingChips) {
  const bool created = account.display_name.empty();
  const bool changed =
      created || account.display_name != fullName_ || Model().userData.email != email_ || account.avatar_url.empty();
  Model().UpdateName(fullName_);
  if (Model().userData.email != email_) Model().UpdateUserEmail(email_);
  if (created) {
    OpenAccount(email_, startingChips);
    Log("[{0}] Display name is empty, FB User Name is = {1}", kTag, fullName_);
  }
  if (AdoptPushId() || changed) return UpdateUserProfile(created);
  Log("[{0}] FB User Name is = {1} and is Equal = {2}", kTag, account.display_name, true);
  Log("[{0}] Moving to Menu Scene", kTag);
  LoadMenuScene();
}

void LoginController::UpdateUserProfile(bool created) {
  HalvexSessionManager::Instance().UpdateUserProfile(Model().userData, created);
}

void LoginController::OnUserProfileUpdateSuccess(const UserData& userData) {
  Log("Profile Updated and fetching user profile again");
  Model().UpdateName(userData.display_name);
  Model().UpdateUserMeatdata(userData.metadata);
  loginView_.SetUserProfileUpdatePanel(false);
  LoadMenuScene();
}

void LoginController::LoadMenuScene() {
  LoadingManager::Instance().SetLoadingText(kLoggingUser);
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
}

}  // namespace velmora
