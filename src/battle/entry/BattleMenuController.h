#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/entry/BattleManager.h"
#include "platform/engine/Component.h"
#include "platform/link/SocketRecords.h"

namespace velmora {

/// Takes the player from the Menu into a battle: a new one at a bet, or the one that the account is still in.
class BattleMenuController : public Component {
 public:
  explicit BattleMenuController(Component& owner) : Component(owner) {}

  /// In the server's order.
  const std::vector<int64_t>& GetBetAmounts() const { return tpBattleBets_; }

  void DoJoinBattle(int64_t betValue);
  void RejoinBattle(const std::string& matchId, BattleManager::Callback<Error> onFailure);

 private:
  void Awake() override;
  static void OnMatchJoinSuccess(const link::Match& match);

  std::vector<int64_t> tpBattleBets_;
};

}  // namespace velmora
