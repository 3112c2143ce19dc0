/*
 * Fills the profile popup and drives its one relation button. Filling starts with the
 * SetUserProfileDetails overload that takes a user id: it records who is shown in userId_, derives
 * the relation in userState_ and puts placeholders into the battle fields, which
 * SetUserMetaDetails then replaces. Both the look of the button and the effect of a click follow
 * from userState_. The battle rank and a failed friend request come back later, so each is checked
 * against userId_ before it may change what is shown.
 */
#include "table/profile/UserInfoView.h"

#include <algorithm>
#include <utility>

#include "common/NumberConvertor.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

using NumberConvertor::NumberToCoinsFormat;

namespace {

bool IsGuest() { return CustomGameManager::Instance().loginType == LoginType::GUEST; }

std::string Word(const std::string& key) { return Localized("COMMON", "PROFILE." + key); }

std::string IdText(const std::string& accountName) { return Word("ID") + " " + accountName; }

}  // namespace

void UserInfoView::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  // Success only forgets the way back, because AddFriend has already put the button into its new
  // state.
  Listen(session.OnAddFriendSuccess, [this](bool) { pendingRequest_.reset(); });
  Listen(session.OnAddFriendFailure, [this](const Error&) { OnAddFriendFailure(); });
  Listen(session.OnUserProfileUpdateSuccess, [this](const auto&) {
    // A changed name is read back from the shared user record, and only while the popup shows the
    // local player; anyone else's name stays.
    if (userState_ == kSelf) displayName.SetText(CustomGameManager::Instance().User().display_name);
  });
}

void UserInfoView::ShowUserInfoPanel() {
  if (IsFilled()) panel.Show();
}

// This overload leaves userId_ alone, so filling the labels this way does not by itself make
// IsFilled() true or change the button.
void UserInfoView::SetUserProfileDetails(const std::string& name, const std::string& accountName,
                                         const std::string& avatarSprite) {
  displayName.SetText(name);
  userName.SetText(IdText(accountName));
  SetUserProfileImage(avatarSprite);
}

void UserInfoView::SetUserProfileDetails(const std::string& userId, const std::string& name,
                                         const std::string& accountName, const std::string& avatarUrl) {
  // Without an address the portrait stays, but it must not be that of the person shown before.
  const bool keepsPortrait = avatarUrl.empty() && userName.Text() == IdText(accountName);
  // The old account label has to be compared before this point, since the call after this one
  // overwrites userName.
  SetUserState(userId);
  // The empty source makes SetUserProfileImage leave the portrait as it is; the picture is dealt
  // with separately at the end.
  SetUserProfileDetails(name, accountName, "");
  // Placeholders stand here until SetUserMetaDetails runs, so that the last person's rank and
  // winnings are not read as this one's.
  battleRank.SetText("-");
  battleChips.SetText("0");
  if (!keepsPortrait) CustomGameManager::Instance().DownloadImage(avatarUrl, avatarImage, "user_info");
}

void UserInfoView::SetUserMetaDetails(const UserMetadata& metadata) {
  vipProfileBG.SetVisible(metadata.is_vip);
  levelNumber.SetText(Word("LEVEL") + " " + std::to_string(metadata.level));
  currentCoins.SetText(NumberToCoinsFormat(metadata.c_chips));
  handsWon.SetText(NumberToCoinsFormat(metadata.h_won));
  handsLost.SetText(NumberToCoinsFormat(metadata.h_lost));
  handsPlayed.SetText(NumberToCoinsFormat(metadata.h_played));
  coinsWon.SetText(NumberToCoinsFormat(metadata.c_won));
  highestPotAmountWon.SetText(NumberToCoinsFormat(metadata.h_pot_won));
  battleChips.SetText(NumberToCoinsFormat(metadata.bc_won));
  // The rank is asked for with the current userId_, so the overload that sets the id has to run
  // before this method.
  Run(ShowBattleRank(userId_));
}

// The id is taken by value because the coroutine outlives the call. A reference to userId_ would
// follow the popup to the next person, and the comparison after the wait would then hold every
// time.
Task<> UserInfoView::ShowBattleRank(std::string userId) {
  const auto rank = co_await HalvexSessionManager::Instance().rpcHandler.GetPlayerBattleRank(userId);
  // Meanwhile the popup may have been filled for somebody else.
  if (rank && userId == userId_) battleRank.SetText(*rank);
}

void UserInfoView::SetOwnProfileDetails() {
  const auto& game = CustomGameManager::Instance();
  const UserData& self = game.User();
  SetUserProfileDetails(self.userid, self.display_name, self.username, self.avatar_url);
  // This has to come second: the call before it sets battleChips to "0" and battleRank to "-", and
  // would wipe out the real figures.
  SetUserMetaDetails(game.Metadata());
}

void UserInfoView::SetUserProfileImage(const std::string& source) {
  if (!source.empty()) avatarImage.SetSource(source);
}

// Makes userId the person shown and derives the relation: the local player first, then the state
// in the friend list, and kStranger if the list has no entry. A listed user with state 2, for
// example, becomes kRequestReceived, and the button offers to accept.
void UserInfoView::SetUserState(const std::string& userId) {
  const auto& game = CustomGameManager::Instance();
  userId_ = userId;
  if (userId == game.UserId()) {
    userState_ = kSelf;
    // The input starts from the current name, dropping whatever was typed before.
    userNameInput.Reset(game.User().display_name);
  } else {
    LogWarning("[{0}] : Checking for userId : {1}", "UserInfoView/SetUserState", userId);
    const auto& friends = game.friendsList.friends;
    const auto entry = std::ranges::find(friends, userId, [](const link::Friend& each) { return each.user.id; });
    userState_ = entry != friends.end() ? entry->state : kStranger;
  }
  // Other people's profiles always have the button. On the local player's own it means renaming,
  // so it shows only where CanEditProfile() allows that. The check reads userState_, which must be
  // settled by now.
  addFriendBtn.SetVisible(userState_ != kSelf || CanEditProfile());
  changeAvatarBtn.SetVisible(CanEditProfile());
  SetFriendRequestBtnState();
}

// Changes only the relation and the button's text, tone and interactivity; the person shown and
// the visibility of the buttons stay. AddFriend and its rollback use it, as neither changes whom
// the popup is about.
void UserInfoView::SetUserState(int userState) {
  userState_ = userState;
  SetFriendRequestBtnState();
}

void UserInfoView::SetFriendRequestBtnState() {
  const auto show = [this](const std::string& key, bool interactable, const std::string& tone = "") {
    addFriendBtn.SetText(Word(key));
    addFriendBtn.SetInteractable(interactable);
    addFriendBtn.SetTone(tone);
  };
  switch (userState_) {
    case kSelf: return show("CHANGE_NAME", true);
    case kStranger: return show("ADD_FRIEND", true, "good");
    case kFriend: return show("REMOVE_FRIEND", true, "bad");
    case kRequestSent: return show("REQUEST_SENT", false);
    case kRequestReceived: return show("ACCEPT_REQUEST", true, "good");
    case kBlocked: return show("BLOCKED", false);
    // A state outside the enum leaves the button as it was.
    default: return;
  }
}

void UserInfoView::OnFriendBtnClick() {
  if (userId_.empty()) {
    LogError("[{0}] : UserId is null", "UserInfoView/OnFriendBtnClick");
    return HalvexSessionManager::Instance().rpcHandler.GetFriendsList();
  }
  switch (userState_) {
    case kSelf:
      // A player who is not a guest gets no panel, in line with the check in
      // OnUpdateDisplayNameBtnClick.
      if (IsGuest()) changeUserNamePanel.Show();
      return;
    case kStranger: return AddFriend(kRequestSent);
    // Accepting sends the same AddFriend request as asking does; only the state expected
    // afterwards differs.
    case kRequestReceived: return AddFriend(kFriend);
    // Nothing is removed here. The listener gets the name and the id, and the button keeps its
    // state.
    case kFriend: return OnRemoveFriendRequested.Raise(displayName.Text(), userId_);
    default: return;
  }
}

void UserInfoView::AddFriend(UserState expectedState) {
  // The old state must be saved before SetUserState overwrites it. A stranger is stored as -1
  // while the button already says REQUEST_SENT; on failure that -1 brings ADD_FRIEND back.
  pendingRequest_ = {userId_, userState_};
  SetUserState(expectedState);
  HalvexSessionManager::Instance().AddFriend(userId_);
}

void UserInfoView::OnAddFriendFailure() {
  // Emptying the slot while reading it means one request is rolled back at most once. If the popup
  // has moved on to another person, the request is dropped and their button stays untouched.
  const auto request = std::exchange(pendingRequest_, std::nullopt);
  if (request && request->userId == userId_) SetUserState(request->previousState);
}

void UserInfoView::OnUpdateDisplayNameBtnClick() {
  auto& loading = LoadingManager::Instance();
  auto& userModel = CustomGameManager::Instance().userModel;
  // userModel is tested here because everything below dereferences it. Each refusal returns before
  // the panel is closed, so the player can correct the name and try again.
  if (!IsGuest() || !userModel) return loading.ShowBriefly("Can't change name.");

  const std::optional<std::string> name = userNameInput.Name();
  Log("[{0}] OnSubmit User's Name : {1}", "UserInfoView/OnUpdateDisplayNameBtnClick", name.value_or(""));
  if (!name) {
    // The overlay's word is brief; the field keeps saying it until the next keystroke.
    LogError("User name can't be empty");
    return loading.ShowBriefly("User name can't be empty");
  }
  if (*name == userModel->userData.display_name) {
    LogError("User name is not changed, so not updating.");
    return loading.ShowBriefly("User name not changed.");
  }
  loading.ShowLoadingPanel("Updating name..", LoadingManager::FULL);
  changeUserNamePanel.Close();
  // The name goes into the model first, because the call below hands over the model's userData.
  // The label in the popup follows with the success event handled in OnEnable.
  userModel->UpdateName(*name);
  HalvexSessionManager::Instance().UpdateUserProfile(userModel->userData, false);
}

void UserInfoView::ShowAvatarSelectionPopup() {
  if (CanEditProfile()) OnAvatarSelectionRequested.Raise();
}

// True for a guest looking at their own profile in the Menu scene; the same profile opened at a
// table fails the last condition.
bool UserInfoView::CanEditProfile() const {
  return userState_ == kSelf && IsGuest() &&
         Engine::Instance().Scenes().ActiveSceneName() == GameSceneConfig::MenuScene;
}

}  // namespace velmora
