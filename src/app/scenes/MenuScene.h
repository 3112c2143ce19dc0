/*
 * Holds the Menu and its popups as members, constructed in the order of declaration. Several refer
 * to one another, some to members further down, and those references may be used only after
 * construction; signals between them are connected in Awake. The match list is borrowed from
 * MatchListManager and is not destroyed with the scene.
 */
#pragma once

#include <QObject>

#include "battle/entry/BattleInfoView.h"
#include "battle/entry/BattleMenuController.h"
#include "clubs/MenuClubs.h"
#include "lobby/economy/DailyBonusView.h"
#include "lobby/economy/VipView.h"
#include "lobby/friends/MenuFriends.h"
#include "lobby/friends/RemoveFriendPopupView.h"
#include "lobby/inbox/InboxController.h"
#include "lobby/inbox/InboxView.h"
#include "lobby/leaderboards/LeaderboardView.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/MenuRequests.h"
#include "lobby/menu/MenuView.h"
#include "lobby/settings/AvatarSelectionView.h"
#include "lobby/settings/SettingsView.h"
#include "lobby/tables/MatchListManager.h"
#include "table/profile/UserInfoView.h"

namespace velmora {

/// The Menu, and every screen that opens over it.
class MenuScene : public Component {
  Q_OBJECT

 public:
  // First, because the Menu's view and controller, the clubs and the friends are all constructed
  // with it.
  MenuRequests requests;

  // Takes four members declared below it, so its constructor may keep them but not call them. The
  // controller in turn takes this view, so no order would have both ready.
  SUBVIEW(MenuView, menuView, menuController, settingsView, avatarSelectionView, userInfoView, requests)
  SUBVIEW(SettingsView, settingsView, menuController)
  SUBVIEW(DailyBonusView, dailyBonusView)
  SUBVIEW(VipView, vipView)
  SUBVIEW(UserInfoView, userInfoView)
  SUBVIEW(AvatarSelectionView, avatarSelectionView)
  MenuController menuController{*this, menuView, userInfoView, dailyBonusView, vipView.vipController, requests};
  // Below the controller and the VIP view, both of which are therefore constructed by now.
  SUBVIEW(MenuClubs, clubs, requests, menuController, vipView)

  SUBVIEW(LeaderboardView, leaderboardView)
  SUBVIEW(MenuFriends, menuFriends, requests, menuController, menuView)
  SUBVIEW(RemoveFriendPopupView, removeFriendPopupView, userInfoView)
  SUBVIEW(InboxView, inboxView)
  InboxController inboxController{*this, inboxView};

  // Above its view, which is constructed with it.
  BattleMenuController battleMenuController{*this};
  SUBVIEW(BattleInfoView, battleInfoView, battleMenuController)

  EXPOSE(matchListingView)
  MatchListingView& matchListingView = MatchListManager::Instance().matchListingView;

 private:
  void Awake() override;
  void ConnectProfile();
  void ConnectSocial();
  void ConnectBattle();
};

}  // namespace velmora
