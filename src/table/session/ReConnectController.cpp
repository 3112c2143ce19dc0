/*
 * Brings the player back to the joined tables after a reconnect. The current match is joined first
 * and then the other one, if any; one success is enough to reload the Game scene, and with none
 * the Menu scene is loaded. Rejoin turns an exception into false, so a failed first join does not
 * prevent the second.
 */
#include "table/session/ReConnectController.h"

#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

constexpr auto kTag = "ReConnectController/ReconnectToGame";

}  // namespace

Task<> ReConnectController::ReconnectToGame() {
  auto& game = CustomGameManager::Instance();
  auto& loading = LoadingManager::Instance();

  // The snapshots that follow the joins wait for the new scene.
  game.isChangingScene = true;
  // Looked up before the first join, since a failed Rejoin cleans that match's data.
  const auto other = game.GetOtherMatchInfo(game.currentMatchId);
  const bool joined1 = co_await Rejoin(game.currentMatchId);
  bool joined2 = false;
  if (other) {
    // The surviving candidate becomes current before its join, so that its snapshot finds it in
    // that place.
    if (!joined1) game.currentMatchId = other->matchId;
    joined2 = co_await Rejoin(other->matchId);
  }

  if (!joined1 && !joined2) {
    Log("[{0}] : Loading Menu Scene from Game Scene.", kTag);
    loading.ShowLoadingPanel("Loading Menu..", LoadingManager::FULL);
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
    co_return;
  }

  // Past the check above, a failed first join means the second succeeded, so currentMatchId
  // already names the second match.
  if (!joined1) {
    Log("[{0}] : Loading Game Scene from Game Scene - 2nd match = {1}.", kTag, game.currentMatchId);
  } else if (other && !joined2) {
    Log("[{0}] : Loading Game Scene from Game Scene - 1st match = {1}.", kTag, game.currentMatchId);
  } else {
    Log("[{0}] : Loading Game Scene from Game Scene normal.", kTag);
  }
  // A snapshot names no wallet, and a tip or an answer that does may have been lost with the line.
  HalvexSessionManager::Instance().FetchUserProfile(false);
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::GameScene);
  loading.ShowBriefly("Loading game..");
}

// Takes the id by value: the coroutine keeps its own copy across the wait and through
// CleanMatchData, even if currentMatchId changes meanwhile.
Task<bool> ReConnectController::Rejoin(std::string matchId) {
  try {
    co_await HalvexSessionManager::Instance()._Socket().JoinMatch(matchId);
    co_return true;
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Reason : {1} : StackTrace : {2}", kTag, error.Message(), error);
  }
  LoadingManager::Instance().ShowBriefly("Can't re-join game.");
  CustomGameManager::Instance().CleanMatchData(matchId);
  co_return false;
}

}  // namespace velmora
