#include "battle/session/BattleReconnectController.h"

#include "battle/table/BattleTableController.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/session/ClientErrors.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora::Battle {

Task<> BattleReconnectController::ReconnectToGame() {
  constexpr auto kTag = "BattleReConnectController/ReconnectToGame";
  auto& game = CustomGameManager::Instance();
  auto& loading = LoadingManager::Instance();
  // The snapshot that follows the join waits for the new scene.
  game.isChangingScene = true;
  try {
    co_await HalvexSessionManager::Instance()._Socket().JoinMatch(game.currentMatchId);
    Log("[{0}] : Loading Game Scene from Game Scene normal.", kTag);
    OpenSceneManager::Instance().LoadScene(GameSceneConfig::TpBattleScene);
    loading.ShowLoadingPanel("Loading game..", LoadingManager::FULL);
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Reason : {1} : StackTrace : {2}", kTag, error.Message(), error);
    // The line broke again. The seat and its bet are still the player's, and the next reconnect comes back here.
    if (IsSocketNotConnected(error)) co_return;
    Log("[{0}] : Loading Menu Scene from Battle Game Scene.", kTag);
    BattleTableController::BackToMainMenu(game.currentMatchId);
    loading.SetLoadingText("Can't re-join game.");
  }
}

}  // namespace velmora::Battle
