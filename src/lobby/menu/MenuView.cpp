/*
 * Fills the Menu's widgets and turns taps into actions. Data flows in from MenuController, which
 * calls the setters with the user model, counts and results. Taps flow out in three ways: to the
 * controller for profile, VIP and connection matters, as events of MenuRequests for screens that
 * open over the Menu, and straight to managers such as MatchListManager for the table list. Popups
 * mostly open and close through OpenSceneManager's panel stack, but a few are shown directly.
 */
#include "lobby/menu/MenuView.h"

#include "common/NumberConvertor.h"
#include "core/FBManager.h"
#include "core/config/RemoteConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuRequests.h"
#include "lobby/settings/AvatarSelectionView.h"
#include "lobby/settings/SettingsView.h"
#include "lobby/tables/MatchListManager.h"
#include "platform/device/Device.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/profile/UserInfoView.h"

namespace velmora {
namespace {

using NumberConvertor::NumberToCoinsFormat;

// Delay between the request for the chat badge and its appearance, during which the request can
// still be withdrawn.
constexpr double kChatBadgeSeconds = 0.3;

void Click() { AudioManager::Instance().OnButtonClick(); }

void RecordTap(const std::string& eventName, const std::string& description) {
  FBManager::Instance().LogAppEvent(eventName, std::nullopt, {{"fb_description", description}});
}

}  // namespace

MenuView::MenuView(Component& owner, MenuController& menuController, SettingsView& settingsView,
                   AvatarSelectionView& avatarSelectionView, UserInfoView& userInfoView, MenuRequests& requests)
    : View(owner),
      menuController_(menuController),
      settingsView_(settingsView),
      avatarSelectionView_(avatarSelectionView),
      userInfoView_(userInfoView),
      requests_(requests) {}

void MenuView::Awake() {
  showAdsBtn.SetText(Localized("MENU", "FREE_CHIPS", NumberToCoinsFormat(RemoteConfig::Game().AdMobRewardChips)));
  SetupVipViews();
  // Default counts stand in the labels until the first poll is answered.
  SetActivePlayerCount({});
  // Chat can't be tapped until UpdateChatBtnStatus is called with true.
  UpdateChatBtnStatus(false);
}

void MenuView::UpdateUserHUDPanel(const UserModel& userModel) {
  // A profile may come without metadata; the header then shows the default level and chips instead
  // of failing.
  const UserMetadata metadata = userModel.userData.metadata.value_or(UserMetadata());
  userNameText.SetText(userModel.userData.display_name);
  userLevel.SetText(Localized("MENU", "LEVEL", std::to_string(metadata.level)));
  coins.SetText(NumberToCoinsFormat(metadata.c_chips));
}

void MenuView::SetupVipViews() {
  const auto& userModel = CustomGameManager::Instance().userModel;
  // The user model may still be missing when Awake calls this. The header is then left as it is,
  // to be filled by a later call.
  if (!userModel) return;
  userProfilePicFrame.SetSource(CustomGameManager::GetProfileFrame(userModel->GetVipStatus()));
  becomeVipBtn.SetVisible(!userModel->GetVipStatus());
  UpdateUserHUDPanel(*userModel);
}

void MenuView::SetActivePlayerCount(const StreamsCount& streamCount) {
  const auto show = [](Label& label, int64_t count) {
    label.SetText(Localized("MENU", "ACTIVE_PLAYERS", NumberToCoinsFormat(count)));
  };
  show(activePlayerTp, streamCount.tp_users);
  show(activePlayerVar, streamCount.variation_users);
  show(activePlayerPoker, streamCount.poker_users);
  show(activePlayerVip, streamCount.vip_users);
  show(activePlayerPP, streamCount.pp_users);
  show(activePlayerTpBattle, streamCount.tp_battle_users);
}

void MenuView::UpdateChatNotification(bool doEnable) {
  if (!doEnable) {
    // Stops a badge that is still waiting as well as hiding a visible one; otherwise it would pop
    // up after the chat had been marked as read.
    pendingChatBadge_.Stop();
    chatNotificationIcon.Hide();
  } else if (!pendingChatBadge_.IsRunning()) {
    // A repeated request does not restart the wait. With requests at 0 and 0.2 seconds, the badge
    // appears at 0.3 and not at 0.5.
    pendingChatBadge_ = Invoke(kChatBadgeSeconds, [this] { EnableChatNotificationIcon(); });
  }
}

void MenuView::SetupLevelUpPopup(int levelNo) {
  levelUpTitle.SetText(Localized("MENU", "CONGRATULATIONS"));
  levelUpDescription.SetText(Localized("MENU", "LEVEL_UP", std::to_string(levelNo)));
  levelUpPopup.Show();
}

void MenuView::SetLastMatchStatus(bool status, int64_t amount) {
  (status ? winAmountText : loseAmountText).SetText(NumberToCoinsFormat(amount));
  OpenSceneManager::Instance().OpenPanel(status ? winPanel : losePanel);
}

void MenuView::OnRewardSuccess(int64_t amount) {
  Log("OnRewardSuccess : {0}", amount);
  // The amount is the gain from the advert, not the new balance, which reaches the header by way
  // of the user model.
  addRewardAmountText.SetText(NumberToCoinsFormat(amount));
  addRewardPanel.Show();
}

void MenuView::SetRetryConnectionPopup(bool status) {
  // Not on the panel stack: the back key would take away the only way to connect again.
  if (status) {
    retryConnectionPopup.Show();
  } else {
    OpenSceneManager::Instance().ClosePanel(retryConnectionPopup);
  }
}

void MenuView::OpenUserInfoPanel() { userInfoView_.ShowUserInfoPanel(); }

void MenuView::ShowAvatarSelectionPopup() {
  OpenSceneManager::Instance().OpenPanel(avatarSelectionView_.avatarSelectionPopup);
}

void MenuView::HideAvatarSelectionPopup() { avatarSelectionView_.Close(); }

void MenuView::OpenTableList(TableType type, bool isVip) {
  MatchListManager::Instance().Play(type, isVip);
  LoadingManager::Instance().ShowLoadingPanel("", LoadingManager::FULL);
}

void MenuView::OnPlayClick(int table_type) {
  Click();
  // The number is cast as it comes, so the caller has to pass the value of a TableType.
  OpenTableList(static_cast<TableType>(table_type), false);
}

void MenuView::OnPlayVipClick() {
  Click();
  // A player without VIP is led to the offer instead of a table. This goes through
  // OnBecomeVipClick, so the tap is recorded as one on the VIP button too.
  CustomGameManager::Instance().Metadata().is_vip ? OpenTableList(TableType::NORMAL, true) : OnBecomeVipClick();
}

void MenuView::OnPlayTpBattleClick() { requests_.OpenBattleMenu.Raise(); }

void MenuView::OnBecomeVipClick() {
  RecordTap("clickMainVip", "User clicked on become vip on Menu");
  menuController_.BecomeVip();
}

void MenuView::OnShowAdClick() {
  RecordTap("clickMainFreeAddChips", "User clicked on Free chips on Menu");
  // The answer may come several steps later, since the advert is tried up to three times. When it
  // is shown there is nothing to do here: the reward is announced by OnRewardSuccess after the
  // server has confirmed it.
  Run(MenuController::CheckAndShowAds([this](bool shown) {
    if (!shown) noAddPopup.Show();
  }));
}

void MenuView::ShowUserInfoPanelBtnClick() {
  Click();
  // Called without a user, which opens the player's own profile.
  menuController_.ShowUserInfoPanel();
}

void MenuView::ShowSettingsPanel() {
  Click();
  settingsView_.SetSettingsViewStatus(true);
}

void MenuView::OnLeaderboardClick() { requests_.OpenLeaderboard.Raise(); }

void MenuView::OnFriendsClick() { requests_.OpenFriendListPanel.Raise(); }

void MenuView::OnPlayerInboxClick() {
  RecordTap("clickMainMessage", "User clicked on Inbox on Menu");
  menuController_.ActivatePlayerInbox();
}

void MenuView::OnClubClick() { requests_.OpenClubPanel.Raise(); }

void MenuView::OnChatClick() { requests_.OpenClubChat.Raise(); }

void MenuView::RateUs() {
  RecordTap("clickMainRate", "User clicked on rate us button on Menu");
  Click();
  Device::Instance().system.OpenUrl(HalvexSessionManager::GetGooglePlayStoreUrl());
}

void MenuView::LikeUsFb() {
  RecordTap("clickMainFb", "User clicked on Like us on FB on Menu");
  Click();
  Device::Instance().system.OpenUrl(HalvexSessionManager::GetFacebookUrl());
}

void MenuView::RetryToConnect() {
  // DoReconnect returns at once unless this is set, so it has to come first.
  HalvexSessionManager::Instance().doReconnect = true;
  menuController_.DoReconnect();
}

// Leaves the retry popup for the login scene without trying to connect again. The scene is not
// loaded here: that is done by MenuController::OnSessionLogout when the session reports the
// logout, and the overlay covers the time until then.
void MenuView::ToLoginDirect() {
  MatchListManager::Instance().matchListingView.SetMatchListPanel(false);
  LoadingManager::Instance().ShowLoadingPanel("Loading login scene..", LoadingManager::FULL);
  HalvexSessionManager::Instance().Logout();
}

void MenuView::ClosePanels(bool HideAlso) {
  // The click sound belongs to a panel that is really closed. The other branch just brings the
  // stack up to date, so it stays silent.
  if (HideAlso) {
    Click();
    OpenSceneManager::Instance().RewindOpenPanels(1);
  } else {
    OpenSceneManager::Instance().RemoveLastOpenPanel();
  }
}

void MenuView::ClosePopup(QObject* popup) {
  Click();
  // The cast gives null for a null pointer or for an object that is no Panel; the tap then makes
  // its sound and closes nothing.
  if (auto* panel = qobject_cast<Panel*>(popup)) OpenSceneManager::Instance().ClosePanel(*panel);
}

}  // namespace velmora
