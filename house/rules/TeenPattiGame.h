#pragma once

#include "house/rules/ThreeCardGame.h"

namespace velmora::house {

/// Teen Patti and its variations, where a raise doubles the bet.
class TeenPattiGame : public ThreeCardGame {
 public:
  explicit TeenPattiGame(Setup setup) : ThreeCardGame(std::move(setup)) {}

  void ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) override;

 private:
  Move<PPTurnActions> ReadMove(const std::string& body) const override;
  void SendCards(const Player& player) override;
  void SendTurn(const LastTurn& last, const Player* only) override;
  void DescribeHand(const Player& viewer, TableJoinData& snapshot) override;

  TeenpattiPlayerTurnInfo TurnInfo() const;
};

}  // namespace velmora::house
