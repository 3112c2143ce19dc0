/*
 * Takes the player from an invitation or a newly created table into the game. Both ways go through
 * MatchListManager::JoinMatch, and the outcome comes back as an event. Success adopts the match
 * and loads the battle scene or the ordinary game scene; failure is sorted by cause and either
 * starts a reconnect or ends the loading overlay with a message. ListenToJoins has to run first,
 * or none of these answers reach the Menu.
 */
#include "common/MatchKind.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/MenuController.h"
#include "lobby/menu/TipManager.h"
#include "lobby/tables/MatchListManager.h"

namespace velmora {

void MenuController::ListenToJoins() {
  GameMatchHandler& matches = HalvexSessionManager::Instance().gameMatchHandler;
  Listen(matches.OnMatchCreateSuccess, &MenuController::OnMatchCreateSuccess);
  ReportErrorsOf(matches.OnMatchCreateFailure, "OnMatchCreateFailure");
  Listen(matches.OnMatchJoinSuccess, &MenuController::OnMatchJoinSuccess);
  Listen(matches.OnMatchJoinFailure, &MenuController::OnMatchJoinFailure);
}

void MenuController::AcceptInvitation(const std::string& matchId) {
  MatchListManager::Instance().JoinMatch(matchId, false);
}

void MenuController::OnMatchCreateSuccess(const MatchCreateEventArgs& args) {
  LoadingManager::Instance().SetLoadingText("Joining game....");
  const std::string matchId = FromJson<MatchId>(args.rpc.payload).match_id;
  Log("[{0}] : Created MatchId ; {1}", "OnMatchCreateSuccess", matchId);
  // Creating a table is half of the way in: the new id has to be joined too, and the scene changes
  // once OnMatchJoinSuccess runs.
  MatchListManager::Instance().JoinMatch(matchId, true);
}

void MenuController::OnMatchJoinSuccess(const MatchJoinEventArgs& args) {
  Log("[{0}] : Joined MatchId : {1} and match label : {2}", "MenuController/OnMatchJoinSuccess", args.match.match_id,
      args.match.label);
  auto& game = CustomGameManager::Instance();
  try {
    // The tip is picked by the table type that the game holds after adopting the match, so
    // adoption comes first. If either step throws, the tip may be lost but the join goes on.
    game.AdoptJoinedMatch(args.match);
    game.GetTableType() == TableType::POKER ? TipManager::SetRandomPokerTip() : TipManager::SetRandomTeenpattiTip();
  } catch (...) {
    // The server has seated the player all the same, and its snapshot says all that the label would have.
    const Error error = Error::Current();
    LogError("[{0}] : Reason : {1} : StackTrace : {2}", "MenuController/MatchJoinSuccess", error.Message(), error);
  }
  MatchListManager::Instance().matchListingView.SetMatchListPanel(false);
  // The account's last match may be a battle that this device never heard of: the answer to its join was lost.
  if (MatchKindOf(args.match.label) == MatchKind::Battle) {
    // The kind is read from the label in the event and not from the game's state, so this choice
    // does not depend on the adoption above having worked.
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::TpBattleScene);
    return;
  }
  LoadGameScene();
}

void MenuController::OnMatchJoinFailure(const MatchJoinErrorEventArgs& args) {
  LogClientException(args.inError, "OnMatchJoinFailure");
  auto& game = CustomGameManager::Instance();
  auto& loading = LoadingManager::Instance();
  // Every cause but a missing connection ends the overlay with FinishWith. A missing connection
  // leaves it standing while silent attempts run, and a reconnect is started in either case.
  switch (JoinRefusalOf(args.inError)) {
    case JoinRefusal::SocketNotConnected:
      // Once the silent attempts have given up, nothing would take the overlay down.
      if (!HalvexSessionManager::Instance().doSilentReconnect) ShowDisconnectPopup("OnMatchJoinFailure");
      Run(HalvexSessionManager::Instance().Reconnect());
      break;
    case JoinRefusal::MatchNotFound:
      game.CleanMatchData(game.currentMatchId);
      loading.FinishWith("Table is no longer available.");
      // Fetched anew so that the list can catch up with the table that is gone.
      if (args.showMatchesPanel) Run(MatchListManager::Instance().FetchMatchesAgain());
      break;
    case JoinRefusal::NotAllowed:
      game.CleanMatchData(game.currentMatchId);
      loading.FinishWith("You are not allowed to join this table.");
      break;
    case JoinRefusal::VipOnly:
      BecomeVip();
      loading.FinishWith("you can't join a vip table as you are not a vip memeber.");
      break;
    case JoinRefusal::Other: loading.FinishWith("some error occured."); break;
  }
}

void MenuController::LoadGameScene() {
  Log("[{0}] : Opening Game Scene from Menu Scene", "LoadGameScene");
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::GameScene);
}

}  // namespace velmora
