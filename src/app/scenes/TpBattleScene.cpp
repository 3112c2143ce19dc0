/*
 * Fills the references that the battle table's parts share, before those parts are constructed,
 * and in Awake gives the chat its club side and passes a reload of the clubs to ClubManager.
 */
#include "app/scenes/TpBattleScene.h"

#include "clubs/service/ClubManager.h"

namespace velmora {

TpBattleScene::TpBattleScene()
    : parts{.gameController = gameController,
            .tableController = tableController,
            .seatController = seatController,
            .chatController = chatController,
            .giftController = giftController} {}

void TpBattleScene::Awake() {
  chatView.SetClubChat(clubChatController);
  ListenAlways(reConnectController.OnReloadClubs,
               [](const std::string& userId) { ClubManager::Instance().ListUserClubs(userId); });
}

}  // namespace velmora
