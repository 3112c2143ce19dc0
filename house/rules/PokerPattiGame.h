/*
 * Declares the variant of the three-card game that has its own turn messages. It keeps no state
 * itself: its overrides put the base class's options into those messages.
 */
#pragma once

#include "house/rules/ThreeCardGame.h"

namespace velmora::house {

/// Poker Patti: Teen Patti with a free raise.
class PokerPattiGame : public ThreeCardGame {
 public:
  explicit PokerPattiGame(Setup setup) : ThreeCardGame(std::move(setup)) {}

  void ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) override;

 private:
  Move<PPTurnActions> ReadMove(const std::string& body) const override;
  void SendCards(const Player& player) override;
  void SendTurn(const LastTurn& last, const Player* only) override;
  void DescribeHand(const Player& viewer, TableJoinData& snapshot) override;

  // Computed afresh on each call, so it follows changes in chips and bets.
  PokerPattiPlayerTurnInfo TurnInfo() const;
};

}  // namespace velmora::house
