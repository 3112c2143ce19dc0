/*
 * Connects the friends panel and the invitation popup to the table that the player sits at. Going
 * out, a click on a row arrives through OnInviteRequested and is sent with the details of this
 * table; a failed send gives that row its button back. Coming in, an invitation is shown by the
 * popup, and accepting it leads either through the game controller or, for a VIP with one match,
 * through MatchListManager.
 */
#include "lobby/friends/FriendsController.h"

#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/tables/MatchListManager.h"
#include "table/LobbyRequests.h"
#include "table/TableScene.h"
#include "table/session/GameController.h"

namespace velmora {

void FriendsController::OnEnable() {
  Listen(scene_.lobby.OpenFriendListPanel, &FriendsController::OpenFriendListPanel);
  Listen(scene_.lobby.DisplayNotificationPanel, [this](const InviteFriendToGameNotification& notif) {
    friendsNotificationView.DisplayNotificationPanel(notif);
  });
  Listen(friendsListView.OnInviteRequested, &FriendsController::InviteFriendToMatch);
  Listen(friendsNotificationView.OnAccepted, &FriendsController::OnInvitationAccepted);

  RPCHandler& rpc = HalvexSessionManager::Instance().rpcHandler;
  Listen(rpc.OnJoinGameInvitationSuccess, [] {
    Log("{0} : Game Invitation sent to friend successfully.", "FriendsController/OnJoinGameInvitationSuccess");
  });
  Listen(rpc.OnJoinGameInvitationFailure, &FriendsController::OnJoinGameInvitationFailure);
}

void FriendsController::FetchFriends() { HalvexSessionManager::Instance().rpcHandler.GetFriendsList(); }

void FriendsController::InviteFriendToMatch(const std::string& friendId) {
  const auto& game = CustomGameManager::Instance();
  const GameController& table = scene_.gameController;
  // A snapshot taken at the click: the friend sees the chips, mode and boot amount as they were
  // then, even if they change before the answer.
  const InviteFriendToGameNotification invitation{
      .userId = game.UserId(),
      .match_id = table.gameModel.match_id,
      .sender_name = game.User().display_name,
      .sender_coins = game.CurrentChips(),
      .avatar_url = game.User().avatar_url,
      .game_mode = CustomGameManager::GetGameModeString(table.gameModel.game_mode),
      .boot_amount = table.currentTableInfoModel.boot_amount};
  HalvexSessionManager::Instance().rpcHandler.InviteFriendToGame(invitation, "Invitation to game!", friendId);
}

void FriendsController::AcceptInvitation(const std::string& matchId) {
  LoadingManager::Instance().ShowLoadingPanel("Joining game..", LoadingManager::FULL);
  scene_.gameController.AcceptedJoinMatch(matchId);
}

void FriendsController::OnInvitationAccepted(const std::string& matchId) {
  constexpr auto kTag = "FriendsNotificationView/AcceptInvitation";
  const auto& game = CustomGameManager::Instance();
  friendsListView.CloseIfOpen();
  // The invitation stays up under the overlay, and goes with the scene.
  if (!game.Metadata().is_vip) return AcceptInvitation(matchId);

  // A VIP may play at two tables.
  if (game.matchIdsList.size() == 1) {
    // Taken with exactly one match id. With ids {A}, accepting B joins B beside A; with {A, C}, or
    // with none, the other branch goes through the game controller as for a player who is no VIP.
    MatchListManager::Instance().JoinMatch(matchId, false);
  } else {
    Log("[{0}] : Trying to re-join the match with Id : {1}", kTag, matchId);
    AcceptInvitation(matchId);
    Log("[{0}] : You Accepted your friends Invitation for match_id = {1}", kTag, matchId);
  }
  // Only a VIP gets here, since the other players have returned above.
  friendsNotificationView.Dismiss();
}

void FriendsController::OnJoinGameInvitationFailure(const JoinGameInvitationFailureEventArgs& failure) {
  Log("{0} : Game Invitation sent to friend failed. Error : {1}", "FriendsController/OnJoinGameInvitationFailure",
      failure.inError.Message());
  // InviteFriendToMatch sends without waiting for a result, so the row has shown "invited" since
  // the click and is corrected here.
  friendsListView.TakeBackInvitation(failure.friendsId);
}

}  // namespace velmora
