#pragma once

#include <optional>
#include <string>

#include "common/UserData.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/NameInput.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// A player's profile, in the Menu and at the table: portrait, statistics, and one button for whatever the local
/// player can do about this person. It knows nothing of its scene, which answers its two events.
class UserInfoView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, panel)
  WIDGET(Image, avatarImage)
  WIDGET(Widget, vipProfileBG, kHidden)
  WIDGET(Button, changeAvatarBtn, kHidden)
  WIDGET(Label, displayName)
  WIDGET(Label, userName)
  WIDGET(Label, levelNumber)
  WIDGET(Label, currentCoins)
  WIDGET(Label, handsWon)
  WIDGET(Label, handsLost)
  WIDGET(Label, handsPlayed)
  WIDGET(Label, coinsWon)
  WIDGET(Label, highestPotAmountWon)
  WIDGET(Label, battleChips)
  WIDGET(Label, battleRank)
  WIDGET(Button, addFriendBtn)
  WIDGET(PopupPanel, changeUserNamePanel)
  WIDGET(NameInput, userNameInput, kMaxDisplayNameLength)

 public:
  /// The relation to the user shown. From 0 on these are the states of the server's friend list.
  enum UserState { kSelf = -2, kStranger = -1, kFriend = 0, kRequestSent = 1, kRequestReceived = 2, kBlocked = 3 };

  explicit UserInfoView(Component& owner) : View(owner) {}

  bool IsFilled() const { return !userId_.empty(); }
  /// Does nothing until the popup has been filled.
  void ShowUserInfoPanel();
  Q_INVOKABLE void HideUserInfoPanel() { panel.Close(); }

  /// What a seat knows, while the account is being fetched. `avatarSprite` is a picture's source.
  void SetUserProfileDetails(const std::string& name, const std::string& accountName, const std::string& avatarSprite);
  void SetUserProfileDetails(const std::string& userId, const std::string& name, const std::string& accountName,
                             const std::string& avatarUrl);
  void SetUserMetaDetails(const UserMetadata& metadata);
  /// The signed-in player, as this device knows them now.
  void SetOwnProfileDetails();
  void SetUserProfileImage(const std::string& source);
  void SetUserState(const std::string& userId);
  void SetUserState(int userState);

  Q_INVOKABLE void OnFriendBtnClick();
  Q_INVOKABLE void OnUpdateDisplayNameBtnClick();
  Q_INVOKABLE void OnChangeNameCloseClick() { changeUserNamePanel.Close(); }
  Q_INVOKABLE void ShowAvatarSelectionPopup();

  /// Asks for the confirmation to be opened, with the display name and the user id.
  Event<std::string, std::string> OnRemoveFriendRequested;
  /// Asks for the Menu's avatar picker.
  Event<> OnAvatarSelectionRequested;

 private:
  /// A friend request that the button already shows as made.
  struct PendingRequest {
    std::string userId;
    int previousState;
  };

  void OnEnable() override;
  void SetFriendRequestBtnState();
  Task<> ShowBattleRank(std::string userId);
  void AddFriend(UserState expectedState);
  void OnAddFriendFailure();
  bool CanEditProfile() const;

  std::string userId_;
  int userState_ = kStranger;
  std::optional<PendingRequest> pendingRequest_;
};

}  // namespace velmora
