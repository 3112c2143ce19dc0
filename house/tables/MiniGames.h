#pragma once

#include <list>
#include <map>

#include "house/Services.h"
#include "house/rules/HighLow.h"
#include "house/rules/Player.h"
#include "house/rules/SlotMachine.h"

namespace velmora::house {

/// High-Low and the slot machine for all tables, played from the wallet. The jackpots outlast a restart.
class MiniGames {
 public:
  explicit MiniGames(Services& services);

  HighLowResponse PlayHighLow(const Player& player, const HighLowRequest& request);
  SlotModel Spin(const Player& player, const SlotRequestModel& request);
  const JackPotsList& Jackpots() const { return machine_.Jackpots(); }

  /// Raised once the winner's reels have stopped, so that the news does not spoil the spin.
  Event<JackpotWinNotification> OnJackpot;

 private:
  Services& services_;
  SlotMachine machine_;
  std::map<std::string, HighLow> highLow_;
  std::list<Subscription> announcements_;
};

}  // namespace velmora::house
