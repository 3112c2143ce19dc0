#pragma once

#include <QObject>

#include <cstdint>
#include <string>

#include "common/StreamsCount.h"
#include "common/table/TableEnums.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "ui/motion/Panels.h"

namespace velmora {

class AvatarSelectionView;
class MenuController;
class SettingsView;
class UserInfoView;
class UserModel;
struct MenuRequests;

/// The Menu itself: the player above, the games in the middle, the dock below, and its small popups.
class MenuView : public View {
  Q_OBJECT

  WIDGET(Label, userNameText)
  WIDGET(Label, userLevel)
  WIDGET(Label, coins)
  WIDGET(Image, userProfileImage)
  WIDGET(Image, userProfilePicFrame)
  WIDGET(Button, becomeVipBtn)
  WIDGET(Button, showAdsBtn)

  WIDGET(Label, activePlayerTp)
  WIDGET(Label, activePlayerVar)
  WIDGET(Label, activePlayerPoker)
  WIDGET(Label, activePlayerVip)
  WIDGET(Label, activePlayerPP)
  WIDGET(Label, activePlayerTpBattle)

  WIDGET(Button, chatBtn)
  WIDGET(Label, chatNotificationIcon, kHidden)
  WIDGET(Label, friendReqNotificationIcon, kHidden)

  WIDGET(PopupPanel, winPanel)
  WIDGET(Label, winAmountText)
  WIDGET(PopupPanel, losePanel)
  WIDGET(Label, loseAmountText)
  WIDGET(PopupPanel, addRewardPanel)
  WIDGET(Label, addRewardAmountText)
  WIDGET(PopupPanel, noAddPopup)
  WIDGET(PopupPanel, levelUpPopup)
  WIDGET(Label, levelUpTitle)
  WIDGET(Label, levelUpDescription)
  WIDGET(PopupPanel, retryConnectionPopup)
  WIDGET(Label, serverDisconnectReson)

 public:
  MenuView(Component& owner, MenuController& menuController, SettingsView& settingsView,
           AvatarSelectionView& avatarSelectionView, UserInfoView& userInfoView, MenuRequests& requests);

  void UpdateUserHUDPanel(const UserModel& userModel);
  /// The frame and the VIP button, and the rest of the header with them.
  void SetupVipViews();
  void ResetMenuProfileImages(const std::string& avatar) { userProfileImage.SetSource(avatar); }
  void SetActivePlayerCount(const StreamsCount& streamCount);

  void FriendRequestNotificationUpdate(bool doEnable) { friendReqNotificationIcon.SetVisible(doEnable); }
  void UpdateChatBtnStatus(bool isActive) { chatBtn.SetInteractable(isActive); }
  void UpdateChatNotification(bool doEnable);

  void SetupLevelUpPopup(int levelNo);
  /// Shows what was won at the last table, or with a false `status` what was lost.
  void SetLastMatchStatus(bool status, int64_t amount);
  void OnRewardSuccess(int64_t amount);
  void SetRetryConnectionPopup(bool status);
  void OpenUserInfoPanel();
  void ShowAvatarSelectionPopup();
  void HideAvatarSelectionPopup();

  Q_INVOKABLE void OnPlayClick(int table_type);
  Q_INVOKABLE void OnPlayVipClick();
  Q_INVOKABLE void OnPlayTpBattleClick();
  Q_INVOKABLE void OnBecomeVipClick();
  Q_INVOKABLE void OnShowAdClick();
  Q_INVOKABLE void ShowUserInfoPanelBtnClick();
  Q_INVOKABLE void ShowSettingsPanel();
  Q_INVOKABLE void OnLeaderboardClick();
  Q_INVOKABLE void OnFriendsClick();
  Q_INVOKABLE void OnPlayerInboxClick();
  Q_INVOKABLE void OnClubClick();
  Q_INVOKABLE void OnChatClick();
  Q_INVOKABLE void RateUs();
  Q_INVOKABLE void LikeUsFb();
  Q_INVOKABLE void RetryToConnect();
  Q_INVOKABLE void ToLoginDirect();
  /// Closes the top panel of the stack; without `HideAlso` it only takes it off the stack.
  Q_INVOKABLE void ClosePanels(bool HideAlso);
  /// Closes one of this view's popups, wherever it lies.
  Q_INVOKABLE void ClosePopup(QObject* popup);

 private:
  void Awake() override;
  void EnableChatNotificationIcon() { chatNotificationIcon.Show(); }
  static void OpenTableList(TableType type, bool isVip);

  MenuController& menuController_;
  SettingsView& settingsView_;
  AvatarSelectionView& avatarSelectionView_;
  UserInfoView& userInfoView_;
  MenuRequests& requests_;
  Routine pendingChatBadge_;
};

}  // namespace velmora
