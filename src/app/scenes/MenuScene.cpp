/*
 * Connects the Menu's parts once they all exist. A part raises a signal, often on the shared
 * `requests`, and the handler here calls the view or controller that answers it, so neither needs
 * to know the other.
 */
#include "app/scenes/MenuScene.h"

#include "core/state/CustomGameManager.h"

namespace velmora {

void MenuScene::Awake() {
  ConnectProfile();
  ConnectSocial();
  ConnectBattle();
}

void MenuScene::ConnectBattle() {
  ListenAlways(requests.OpenBattleMenu, [this] { battleInfoView.OnTpBattleClick(); });
  // Rejoining is the battle controller's work, but a failure is reported to the Menu's controller.
  ListenAlways(requests.ReJoinBattleMatch, [this](const std::string& matchId) {
    battleMenuController.RejoinBattle(matchId,
                                      [this](const Error& error) { menuController.OnBattleRejoinFailure(error); });
  });
}

void MenuScene::ConnectProfile() {
  ListenAlways(userInfoView.OnAvatarSelectionRequested, [this] { menuView.ShowAvatarSelectionPopup(); });
  ListenAlways(avatarSelectionView.OnAvatarChanged, [this](int index) {
    // The user's data is read when the avatar changes, not when the handler is connected, so the
    // update starts from the current profile.
    menuController.UpdateUserProfile(CustomGameManager::Instance().userModel->userData, index);
  });
}

void MenuScene::ConnectSocial() {
  // These two views are constructed without the clubs, and get them here.
  leaderboardView.SetClubs(clubs);
  inboxView.SetClubs(clubs);
  ListenAlways(requests.OpenLeaderboard, [this] { leaderboardView.OpenLeaderboardPanel(); });
  ListenAlways(requests.ActivatePlayerInbox, [this] { inboxController.ActivatePlayerInbox(); });
}

}  // namespace velmora
