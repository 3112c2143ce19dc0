/*
 * Sends the battle requests as coroutines and reports back through the caller's callbacks. Both
 * ways of joining end in one socket call, while the lookup of an active battle goes by RPC. What
 * the request, the parsing or the success callback throws is caught in one place in each
 * coroutine.
 */
#include "battle/entry/BattleManager.h"

#include "common/RPCConfig.h"
#include "core/session/HalvexSessionManager.h"

namespace velmora {

// Not a coroutine itself: the model is read before this returns, so a caller may pass a temporary
// though the task runs on.
Task<> BattleManager::JoinBattleMatch(const BattleJoinModel& model, Callback<link::Match> success,
                                      Callback<Error> error) {
  // The request travels in place of a match id.
  return ReJoinBattleMatch(ToJson(model), std::move(success), std::move(error));
}

Task<> BattleManager::ReJoinBattleMatch(std::string matchId, Callback<link::Match> success, Callback<Error> error) {
  Log("[{0}] : Joining Match With payload = {1}", "BattleManager/JoinBattleMatch", matchId);
  try {
    const link::Match match = co_await HalvexSessionManager::Instance()._Socket().JoinMatch(matchId);
    if (success) success(match);
  } catch (...) {
    if (error) error(Error::Current());
  }
}

Task<> BattleManager::GetTpBattleMatch(BattleJoinModel model, Callback<BattleMatchModel> success,
                                       Callback<Error> error) {
  try {
    const link::RpcReply reply =
        co_await HalvexSessionManager::Instance().Rpc(RPCConfig::GetActiveBattles, ToJson(model));
    Log("[{0}] : Found Battle Matches payload = {1}", "BattleManager/GetTpBattleMatch", reply.payload);
    auto battle = FromJson<BattleMatchModel>(reply.payload);
    battle.SetMatchLabel();
    if (success) success(battle);
  } catch (...) {
    // Logged here as well, so a failure leaves a trace even when the caller passed no error
    // callback.
    LogError("{0}", Error::Current());
    if (error) error(Error::Current());
  }
}

}  // namespace velmora
