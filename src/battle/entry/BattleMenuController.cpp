/*
 * Checks a bet, asks the server for a seat and moves on to the scene that fits the match. A new
 * join and a rejoin share OnMatchJoinSuccess; they differ in the request and in who handles a
 * failure. On success the match is first adopted into CustomGameManager, then its label picks the
 * scene. The bets are read once, in Awake, so GetBetAmounts is empty before that.
 */
#include "battle/entry/BattleMenuController.h"

#include <stdexcept>

#include "common/MatchKind.h"
#include "core/config/AppPrefs.h"
#include "core/config/RemoteConfig.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/state/CustomGameManager.h"
#include "lobby/menu/TipManager.h"

namespace velmora {
namespace {

void OnMatchJoinFailure(const Error& error) { HandleErrors(error, "BattleInfoView/OnJoinBattleClick"); }

// Works on a copy, so the label can be patched here while the caller's match keeps the one it came
// with. With an empty label the game still adopts the match, under an empty JSON object; the throw
// then skips the tip and gives the caller something to log.
void AdoptBattle(link::Match match) {
  auto& game = CustomGameManager::Instance();
  const bool hasLabel = !match.label.empty();
  if (!hasLabel) match.label = "{}";
  game.AdoptJoinedMatch(match);
  if (!hasLabel) throw std::runtime_error("The match has no label.");
  if (game.GetTableType() == TableType::POKER) {
    TipManager::SetRandomPokerTip();
  } else {
    TipManager::SetRandomTeenpattiTip();
  }
}

}  // namespace

void BattleMenuController::Awake() { tpBattleBets_ = RemoteConfig::Game().TpBattleBets; }

void BattleMenuController::DoJoinBattle(int64_t betValue) {
  // Zero and negative bets end here with a message, and no request is sent.
  if (betValue <= 0) return LoadingManager::Instance().FinishWith("Invalid bet value");
  Run(BattleManager::JoinBattleMatch({.bet_amount = betValue}, OnMatchJoinSuccess, OnMatchJoinFailure));
}

void BattleMenuController::RejoinBattle(const std::string& matchId, BattleManager::Callback<Error> onFailure) {
  Run(BattleManager::ReJoinBattleMatch(matchId, OnMatchJoinSuccess, std::move(onFailure)));
}

void BattleMenuController::OnMatchJoinSuccess(const link::Match& match) {
  Log("[{0}] : Successfully Joined Match Id = {1},Label = {2}", "BattleManager/JoinBattleMatch", match.match_id,
      match.label);
  Log("[{0}] : Joined MatchId : {1} and match label : {2}", "BattleMenuController/OnMatchJoinSuccess", match.match_id,
      match.label);
  // Caught here, since an exception that left this callback would make ReJoinBattleMatch report a
  // failed join.
  try {
    AdoptBattle(match);
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Reason : {1} : StackTrace : {2}", "MenuController/MatchJoinSuccess", error.Message(), error);
  }
  // The mark of a battle that ended while the player was away leads here for a card table too.
  if (MatchKindOf(match.label) == MatchKind::CardTable) {
    AppPrefs::DeleteKey(AppPrefs::is_in_battle);
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::GameScene);
    return;
  }
  // The seat is taken whatever the label says, and the snapshot names the match again.
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::TpBattleScene);
}

}  // namespace velmora
