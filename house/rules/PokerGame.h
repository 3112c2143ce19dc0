#pragma once

#include <map>

#include "house/rules/CardGame.h"
#include "house/rules/PokerRound.h"

namespace velmora::house {

/// No-limit hold'em, with the actions that players can order ahead of their turn.
class PokerGame : public CardGame {
 public:
  explicit PokerGame(Setup setup) : CardGame(std::move(setup)) {}

  void Handle(Player& player, int opcode, const std::string& body) override;
  void ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) override;

 private:
  void BeginHand() override;
  void SendTurn(const LastTurn& last, const Player* only) override;
  void SendResult() override;
  void DescribeHand(const Player& viewer, TableJoinData& snapshot) override;
  std::string HandName(int seat) const override { return round_->HandOf(seat).Name(); }
  void PlayMissedTurn() override;
  void OpenTurn(const LastTurn& last) override;
  void OnBettingClosed() override;

  void SendCards(const Player& player);
  void SetAutoActions(const Player& player, const PlayerAutoActions& actions);
  /// What the round's next player has ordered, if it can be played.
  std::optional<PokerTurnPlayedModel> AutoAction() const;
  void PlayAutoAction(const PokerTurnPlayedModel& turn);
  std::optional<Move<PokerTurnActions>> Play(const PokerTurnPlayedModel& turn);
  PGameOverData Result();

  std::optional<PokerRound> round_;
  std::map<int, PlayerAutoActions> autoActions_;  ///< By seat; good for one turn.
};

}  // namespace velmora::house
