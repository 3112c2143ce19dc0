/*
 * Runs the current table's side of the Game scene. Start takes the match id from CustomGameManager
 * and turns processing on; Update then drains the table's queue, and a MessageDispatcher made for
 * each message hands it to the scene. Send results are matched against currentMatchId, and two of
 * them end in a scene change. Notifications take a path of their own, through HandleNotification
 * to the HUD.
 */
#include "table/session/GameController.h"

#include "common/NumberConvertor.h"
#include "common/ServerNotificationCode.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/localization/LocalizationManager.h"
#include "startup/localization/Translated.h"
#include "table/LobbyRequests.h"
#include "table/hud/TableController.h"
#include "table/session/MessageDispatcher.h"

namespace velmora {
namespace {

/// For the two requests whose sending is logged in full; otherwise null.
const char* NameOf(int opcode) {
  switch (opcode) {
    case ServerMatchOpcodes::FetchGameState: return "ServerMatchOpcodes.FetchGameState";
    case ServerMatchOpcodes::LeaveCurrentMatch: return "ServerMatchOpcodes.LeaveCurrentMatch";
    default: return nullptr;
  }
}

}  // namespace

void GameController::OnEnable() {
  auto& session = HalvexSessionManager::Instance();
  Listen(session.OnSessionDisconnect,
         [this](const auto&) { scene_.tableController.ShowDisconnectPopup(Localized("GAME", "DISCONNECT.DROPPED")); });
  Listen(session.gameMatchHandler.OnMatchDataSendSuccess, &GameController::OnMatchDataSendSuccess);
  Listen(session.gameMatchHandler.OnMatchDataSendFailure, &GameController::OnMatchDataSendFailure);
  Listen(session.OnNotificationReceived, [this](const NotificationRecievedEventArgs& args) {
    // Guarded, so that the other listeners still get a notification that is unreadable here.
    Guarded("GameController/HandleNotification",
            [&] { HandleNotification(args.notification.code, args.notification.content); });
  });
}

// Assigning a fresh gameModel puts the fields other than the match id back to their defaults, so
// no pot or game state of an earlier table carries over. Send addresses requests by that id, and
// processing is turned on last, when the model is in place.
void GameController::Start() {
  LogWarning("GameController Start called");
  auto& game = CustomGameManager::Instance();
  gameModel = {.match_id = game.currentMatchId};
  game.isChangingScene = false;
  scene_.lobby.HideTableList.Raise();
  game.SetProcessMatchState(true, "GC/Start");
}

// The dispatcher keeps references to the message, the scene and the navigator, so it is built for
// a single message and gone once that is handled.
void GameController::Update() {
  CustomGameManager::Instance().DrainCurrentTable(
      [this](const link::MatchState& message) { MessageDispatcher(scene_, navigator_, message).HandleRecievedData(); });
}

// Acts on the return to the app, not on the way out. A lost connection is rebuilt; with the line
// intact and a match id known, that match is joined again; without one nothing happens.
void GameController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) return;
  auto& session = HalvexSessionManager::Instance();
  const std::string& matchId = CustomGameManager::Instance().currentMatchId;
  if (!session.IsConnectedToServer) {
    Run(session.Reconnect());
  } else if (!matchId.empty()) {
    navigator_.ReJoinMatch(matchId);
  }
}

// A code that matches neither branch is ignored. The content is parsed inside the branch because
// its shape depends on the code.
void GameController::HandleNotification(int code, const std::string& content) {
  constexpr auto kTag = "GameController/HandleNotification";
  if (code == ServerNotificationCode::JACKPOT_WIN) {
    const auto win = FromJson<JackpotWinNotification>(content);
    Log("[{0}] : {1} Player Won Jackpot = {2}.", kTag, win.winner_name, win.amount_won);
    scene_.tableController.ShowToastNotification(Translated("{0} has won the jackpot of {1}", win.winner_name,
                                                            NumberConvertor::NumberToCoinsFormat(win.amount_won)));
  } else if (code == ServerNotificationCode::FRIEND_INVITED_TO_GAME) {
    const auto invitation = FromJson<InviteFriendToGameNotification>(content);
    Log("[{0}] : A Friend Invited you for a match Id = {1}.", kTag, invitation.match_id);
    scene_.tableController.DisplayNotificationPanel(invitation);
  }
}

void GameController::OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent) {
  constexpr auto kTag = "GameController/OnMatchDataSendSuccess";
  auto& game = CustomGameManager::Instance();
  // Results for a second joined table arrive on the same event and are left to
  // OtherTableController.
  if (sent.matchId != game.currentMatchId) return;

  if (const char* name = NameOf(sent.opcode)) {
    Log("[{0}] : OnMatchDataSendSuccess with Opcode : {1}, and data : {2}", kTag, name, sent.data);
  }
  if (sent.opcode == ServerMatchOpcodes::FetchGameState) {
    // The snapshot that answers it waits in the queue for the new scene.
    game.SetProcessMatchState(false, "GC/FetchGameState");
    // The flag and the new id are set before the load, because Start reads currentMatchId and
    // clears the flag.
    game.isChangingScene = true;
    game.currentMatchId = sent.data;
    TableNavigator::LoadGameScene();
  }
  Log("[{0}] : Match data is sent successfully.", kTag);
}

void GameController::OnMatchDataSendFailure(const MatchDataSendEventArgs& sent) {
  constexpr auto kTag = "GameController/OnMatchDataSendFailure";
  auto& game = CustomGameManager::Instance();
  if (sent.matchId != game.currentMatchId) return;

  if (const char* name = NameOf(sent.opcode)) {
    Log("[{0}] : OnMatchDataSendFailure with Opcode : {1}, and data : {2}", kTag, name, sent.data);
  }
  // A leave request that could not be sent still takes the player out: the local match data is
  // dropped and the lobby loaded, without waiting for LeftCurrentMatch.
  if (sent.opcode == ServerMatchOpcodes::LeaveCurrentMatch) {
    game.CleanMatchData(sent.matchId);
    TableNavigator::LoadLobby();
  }
  if (sent.inError) HandleErrors(sent.inError, kTag, ErrorWording::BriefWithCauses);
}

}  // namespace velmora
