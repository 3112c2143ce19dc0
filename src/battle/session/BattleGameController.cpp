/*
 * Links the scene to its match on the server. Start takes the match id from CustomGameManager,
 * Update drains the queued messages into a BattleDispatcher, and the Send methods post the
 * player's actions through the match handler, whose events report how the sending went. A reload
 * holds back message processing through flags in CustomGameManager, and FinishSceneChange in the
 * new scene releases it. A vital request that cannot be sent leads to the Menu, and a lost
 * connection found on resuming leads to a reconnect.
 */
#include "battle/session/BattleGameController.h"

#include "battle/session/BattleDispatcher.h"
#include "battle/table/BattleTableController.h"
#include "common/Notifications.h"
#include "common/Opcodes.h"
#include "common/ServerNotificationCode.h"
#include "common/table/MiniGameData.h"
#include "common/table/SeatData.h"
#include "core/config/AppPrefs.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Text.h"
#include "platform/engine/Wait.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora::Battle {
namespace {

using namespace ServerMatchOpcodes;

CustomGameManager& Game() { return CustomGameManager::Instance(); }
HalvexSessionManager& Session() { return HalvexSessionManager::Instance(); }
LoadingManager& Loading() { return LoadingManager::Instance(); }

/// The two requests that the battle cannot go on without; null for any other.
const char* VitalRequestName(int opcode) {
  if (opcode == FetchGameState) return "ServerMatchOpcodes.FetchGameState";
  return opcode == LeaveCurrentMatch ? "ServerMatchOpcodes.LeaveCurrentMatch" : nullptr;
}

bool SaysBattleIsGone(const Error& error) {
  // The whole text has to match, whatever its case: "Match not found" counts, "match not found:
  // 12" does not.
  const std::string text = ToLower(error.Message());
  return text == "match not found" || text == "battle table is already started" || text == "battle table is full";
}

/// Nothing interrupts a battle: these are only logged.
void HandleNotification(const NotificationRecievedEventArgs& received) {
  constexpr auto kTag = "BattleGameController/HandleNotification";
  const link::Notification& notification = received.notification;
  if (notification.code == ServerNotificationCode::JACKPOT_WIN) {
    // Content that cannot be parsed is skipped, since nothing depends on it.
    if (const auto win = TryFromJson<JackpotWinNotification>(notification.content)) {
      Log("[{0}] : {1} Player Won Jackpot = {2}.", kTag, win->winner_name, win->amount_won);
    }
  } else if (notification.code == ServerNotificationCode::FRIEND_INVITED_TO_GAME) {
    if (const auto invitation = TryFromJson<InviteFriendToGameNotification>(notification.content)) {
      Log("[{0}] : A Friend Invited you for a match Id = {1}.", kTag, invitation->match_id);
    }
  }
}

}  // namespace

void BattleGameController::OnEnable() {
  GameMatchHandler& channel = Session().gameMatchHandler;
  Listen(Session().OnSessionDisconnect,
         [this](const auto&) { scene_.tableController.ShowDisconnectPopup(Localized("GAME", "DISCONNECT.DROPPED")); });
  Listen(Session().OnNotificationReceived, HandleNotification);
  Listen(channel.OnMatchDataSendSuccess, &BattleGameController::OnMatchDataSendSuccess);
  Listen(channel.OnMatchDataSendFailure, &BattleGameController::OnMatchDataSendFailure);
  Listen(channel.OnMatchLeaveFailure, [](const ClientErrorEventArgs& failure) {
    Log("[{0}] : MatchLeaveError = {1}", "BattleGameController/OnMatchLeaveFailure", failure.inError);
    // Even a leave that failed ends in the Menu.
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
  });
}

void BattleGameController::Start() {
  LogWarning("Battle BattleGameController Start called");
  // Until the first snapshot replaces the model, this id is all that is set in it, and it already
  // lets Send and LeaveThisMatch address the match.
  gameModel = {.match_id = Game().currentMatchId};
  Run(FinishSceneChange());
  // Tells the Menu, after a restart, that the account's last match is a battle.
  AppPrefs::SetString(AppPrefs::is_in_battle, gameModel.match_id);
}

Task<> BattleGameController::FinishSceneChange() {
  // Ends the scene change that OnMatchDataSendSuccess or BattleReconnectController began in the
  // old scene; until then a snapshot stays queued.
  co_await FixedStep();
  Game().isChangingScene = false;
  Game().doProcessMatchState = true;
  LogWarning("[{0}] : ChangeScene : {1}, ProcessMatchState = {2}", "BattleGameController", Game().isChangingScene,
             Game().doProcessMatchState);
}

void BattleGameController::Update() {
  // Each message gets a fresh dispatcher, which lives only for the call and refers to the message
  // without copying it.
  Game().DrainCurrentTable(
      [this](const link::MatchState& message) { BattleDispatcher(scene_, message).HandleRecievedData(); });
}

void BattleGameController::LoadBattleScene() {
  Log("[{0}] : Reloading Batttle Scene from Battle Scene", "BattleGameController/LoadBattleScene");
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::TpBattleScene);
}

void BattleGameController::Send(const char* sender, int opcode, const std::string& body) const {
  Log("[BattleGameController/{0}] : Client Sending Data = {0}", sender);
  Session().gameMatchHandler.SendMatchData(gameModel.match_id, body, opcode);
}

void BattleGameController::SendTurnData(const BattleSendTurnData& turn) const {
  // __func__ hands the name of the calling method to the log line in Send.
  Send(__func__, TurnPlayed, ToJson(turn));
}

void BattleGameController::SendTurnCardsUpdatedData(const BattleTurnCardsUpdateData& arrangement) const {
  Send(__func__, UpdateTurnCards, ToJson(arrangement));
}

void BattleGameController::SendDealerTipMessage() const { Send(__func__, TipDealer, {}); }

void BattleGameController::SendGift(const GiftSendData& gift) const { Send(__func__, SentGift, ToJson(gift)); }

void BattleGameController::SendChatMessage(const ChatMessageData& message) const {
  Send(__func__, SentChatMessage, ToJson(message));
}

void BattleGameController::LeaveThisMatch(bool backToLobby) const {
  constexpr auto kTag = "BattleGameController/LeaveCurrentMatch";
  Log("[{0}] : Leaving match with matchID = {1}", kTag, gameModel.match_id);
  // Before the send, whose failure is reported at once and has its own to say in the overlay.
  Loading().ShowLoadingPanel("Leaving Game...", LoadingManager::FULL);
  // A send that goes through changes no scene here: the LeftCurrentMatch message does. One that
  // throws cleans the match's data and opens the Menu at once.
  try {
    const LeftMatchData leave{.match_id = gameModel.match_id, .openLobby = backToLobby};
    Session().gameMatchHandler.SendMatchData(gameModel.match_id, ToJson(leave), LeaveCurrentMatch);
  } catch (...) {
    LogClientException(Error::Current(), kTag);
    Game().CleanMatchData(Game().currentMatchId);
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
  }
}

void BattleGameController::OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent) {
  constexpr auto kTag = "BattleGameController/OnMatchDataSendSuccess";
  // A report about a match left behind meanwhile must not touch the present one.
  if (sent.matchId != Game().currentMatchId) return;
  // This event can still carry a false status; it is then handled as a failure, so that a vital
  // request is not taken as delivered.
  if (!sent.status) {
    Log("[{0}] : Match data is sent error.", kTag);
    return OnMatchDataSendFailure(sent);
  }
  if (const char* name = VitalRequestName(sent.opcode)) {
    Log("[{0}] : OnMatchDataSendSuccess with Opcode : {1}, and data : {2}", kTag, name, sent.data);
  }
  if (sent.opcode == FetchGameState) {
    // The snapshot that answers it waits in the queue for the new scene.
    Game().SetProcessMatchState(false, "BGC/FetchGameState");
    Game().isChangingScene = true;
    // For this opcode the sent data is the match id. It is stored before the reload, since Start
    // in the new scene reads its match id from there.
    Game().currentMatchId = sent.data;
    LoadBattleScene();
  }
  Log("[{0}] : Match data is sent successfully.", kTag);
}

void BattleGameController::OnMatchDataSendFailure(const MatchDataSendEventArgs& sent) {
  constexpr auto kTag = "BattleGameController/OnMatchDataSendFailure";
  if (sent.matchId != Game().currentMatchId) return;
  // Only a vital request ends the battle; a chat message or gift that fails leaves the player in
  // it and at most has its error handled below.
  if (const char* name = VitalRequestName(sent.opcode)) {
    Log("[{0}] : OnMatchDataSendFailure with Opcode : {1}, and data : {2}", kTag, name, sent.data);
    BattleTableController::BackToMainMenu(gameModel.match_id);
    // The server has heard nothing and keeps the seat; without the key the Menu would rejoin it as a card table.
    AppPrefs::SetString(AppPrefs::is_in_battle, gameModel.match_id);
  }
  if (sent.inError) HandleErrors(sent.inError, kTag, ErrorWording::Brief);
}

void BattleGameController::OnApplicationPause(bool pauseStatus) {
  // Only the return from the background matters. With a connection the match is joined again at
  // once; without one the session reconnects, and a popup tells the player.
  if (pauseStatus) return;
  if (Session().IsConnectedToServer) {
    Run(Rejoin(Game().currentMatchId));
  } else {
    Run(Session().Reconnect());
    scene_.tableController.ShowDisconnectPopup(Localized("GAME", "DISCONNECT.DROPPED"));
  }
}

// The id is taken by value, as the coroutine can outlive the call that started it, and
// currentMatchId may change while it waits.
Task<> BattleGameController::Rejoin(std::string matchId) {
  Log("[{0}] : Trying to re-join match with id : {1}", "BattleGameController/OnApplicationResume", matchId);
  // Messages wait from here on, so none is applied to a table that is about to be refreshed.
  Game().SetProcessMatchState(false, "BGC/OnAPpPause");
  Log("[{0}] : Joining match with matchID = {1}", "JoinMatch", matchId);
  try {
    const link::Match match = co_await Session()._Socket().JoinMatch(matchId);
    Log("[{0}] : Re-Joined MatchId : {1} and match label : {2}", "BattleGameController/OnMatchJoinSuccess",
        match.match_id, match.label);
    Loading().ShowLoadingPanel({}, LoadingManager::FULL);
    Session().RefreshMatchState(matchId);
  } catch (...) {
    OnMatchRejoinJoinFailure(Error::Current());
  }
}

void BattleGameController::OnMatchRejoinJoinFailure(const Error& error) {
  LogClientException(error, "OnMatchRejoinJoinFailure");
  // A dead socket says nothing about the battle, so the match is kept and only the connection is
  // renewed.
  if (IsSocketNotConnected(error)) {
    Run(Session().Reconnect());
    return;
  }
  BattleTableController::BackToMainMenu(Game().currentMatchId);
  // A battle that is gone or full returns to the Menu without an error text; any other reason, say
  // "timeout", adds one.
  if (!SaysBattleIsGone(error)) Loading().FinishWith("some error occured.");
}

}  // namespace velmora::Battle
