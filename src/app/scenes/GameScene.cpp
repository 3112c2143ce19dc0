/*
 * Fills the struct of references through which the table's parts reach one another, and in Awake
 * connects the signals that lead out of the table. Requests for the lobby go to this scene's views
 * or to MatchListManager, and a reload of the clubs goes to ClubManager.
 */
#include "app/scenes/GameScene.h"

#include "clubs/service/ClubManager.h"

namespace velmora {

// Apart from the lobby, the members named here are not constructed yet, since they are declared
// after `parts`. Binding references to them is allowed; using one before its own constructor has
// run is not. A member added to TableScene needs its line here, in that struct's order.
GameScene::GameScene()
    : parts{.gameController = gameController,
            .tableController = tableController,
            .otherTableController = otherTableController,
            .activityLogController = activityLogController,
            .variationView = variationView,
            .seatController = seatController,
            .teenPattiController = teenPattiController,
            .pokerController = pokerController,
            .turnController = turnController,
            .teenPattiActionView = teenPattiActionView,
            .pokerPattiActionView = pokerPattiActionView,
            .pokerPlayerActionView = pokerPlayerActionView,
            .buyinView = buyinView,
            .chatController = chatController,
            .giftController = giftController,
            .miniGames = miniGames,
            .userInfoView = userInfoView,
            .lobby = lobby} {}

void GameScene::Awake() {
  ListenAlways(lobby.ShowBecomeVipPopup, [this] { vipView.vipController.ShowBecomeVipPopup(); });
  ListenAlways(lobby.OpenTableList, [](TableType type, bool isVip) { MatchListManager::Instance().Play(type, isVip); });
  ListenAlways(lobby.HideTableList, [this] { matchListingView.SetMatchListPanel(false); });
  chatView.SetClubChat(clubChatController);
  ListenAlways(reConnectController.OnReloadClubs,
               [](const auto& userId) { ClubManager::Instance().ListUserClubs(userId); });
}

}  // namespace velmora
