/*
 * Shows profiles, and carries an avatar change to the server and back. UpdateUserProfile remembers
 * the pick and sends the change; the success handler then puts the picture on the Menu and into
 * the popup's view, while the failure handler puts back the last confirmed values. Details fetched
 * for another user end in the same popup as the player's own.
 */
#include "core/navigation/LoadingManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuView.h"
#include "table/profile/UserInfoView.h"

namespace velmora {

void MenuController::ListenToProfiles() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnUserProfileUpdateSuccess, &MenuController::OnUserProfileUpdateSuccess);
  Listen(session.OnUserProfileUpdateFailure, &MenuController::OnUserProfileUpdateFailure);
  Listen(session.OnUserDetailsFetchSuccess, &MenuController::OnUserDetailsFetchSuccess);
  ReportErrorsOf(session.OnUserDetailsFetchFailure, "OnUserDetailsFetchFailure");
}

void MenuController::OnUserDetailsFetchSuccess(const UserDetailsFetchEventArgs& args) {
  // An answer without users opens nothing; of several users, the first is shown.
  if (!args.users.users.empty()) ShowUserInfoPanel(&args.users.users.front());
}

void MenuController::ShowUserInfoPanel(const link::User* apiUser) {
  if (apiUser) {
    userInfoView_.SetUserProfileDetails(apiUser->id, apiUser->display_name, apiUser->username, apiUser->avatar_url);
    // Metadata that can't be parsed falls back to defaults, so the popup still opens with the name
    // and picture.
    userInfoView_.SetUserMetaDetails(TryFromJson<UserMetadata>(apiUser->metadata).value_or(UserMetadata()));
  } else {
    userInfoView_.SetOwnProfileDetails();
  }
  menuView_.OpenUserInfoPanel();
}

void MenuController::DisplayUserInfo(const std::string& profileImageTexture) {
  const auto& game = CustomGameManager::Instance();
  userInfoView_.SetUserProfileDetails(game.UserId(), game.User().display_name, game.User().username, "");
  userInfoView_.SetUserProfileImage(profileImageTexture);
  userInfoView_.SetUserMetaDetails(game.Metadata());
}

void MenuController::UpdateUserProfile(UserData& userData, int selectedProfileTextureIndex) {
  // Kept until the answer arrives, because the success handler needs the index to find the
  // picture.
  selectedProfileTextureIndex_ = selectedProfileTextureIndex;
  HalvexSessionManager::Instance().UpdateUserProfile(userData, false);
  LoadingManager::Instance().ShowLoadingPanel("Updating profile avatar..", 0.92);
}

void MenuController::OnUserProfileUpdateSuccess(const UserProfileUpdateSuccessEventArgs& args) {
  auto& game = CustomGameManager::Instance();
  if (!game.userModel) return;
  // Both copies take the server's record: the model for display, confirmedProfile_ as the state to
  // which a later refusal goes back.
  game.userModel->userData = confirmedProfile_ = args.userData;
  menuView_.UpdateUserHUDPanel(*game.userModel);
  // Reading the pick also clears it, so one choice is applied once. With pick 4, the picture at
  // index 4 is shown and the field becomes -1; a later success without a new pick skips this block
  // and leaves the picture alone.
  if (const int picked = std::exchange(selectedProfileTextureIndex_, kNoPick); picked != kNoPick) {
    const std::string texture = AvatarLoader::BuiltInSource(game.profileImages.at(picked));
    menuView_.ResetMenuProfileImages(texture);
    DisplayUserInfo(texture);
  }
  LoadingManager::Instance().FinishWith("Updated user profile avatar");
  menuView_.HideAvatarSelectionPopup();
}

void MenuController::OnUserProfileUpdateFailure(const UserProfileUpdateFailureEventArgs& args) {
  HandleErrors(args.error, "MenuController/OnUserProfileUpdateFailure");
  menuView_.HideAvatarSelectionPopup();
  selectedProfileTextureIndex_ = kNoPick;
  // Left in the record, the refused value would pass for "no change" at the next try.
  if (auto& userModel = CustomGameManager::Instance().userModel) {
    // Just the name and avatar go back; the rest of the record, with the chips and level in its
    // metadata, stays as it is now.
    userModel->userData.display_name = confirmedProfile_.display_name;
    userModel->userData.avatar_url = confirmedProfile_.avatar_url;
  }
}

}  // namespace velmora
