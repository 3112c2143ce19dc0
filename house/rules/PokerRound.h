#pragma once

#include "common/table/TurnData.h"
#include "house/rules/Deck.h"
#include "house/rules/PokerRanker.h"
#include "house/rules/Round.h"

namespace velmora::house {

/// One hand of no-limit hold'em.
class PokerRound : public Round {
 public:
  using Action = PokerTurnActions;

  /// Takes the blinds and deals two cards to each in turn. The board comes from the same deck.
  PokerRound(std::vector<Contender> contenders, int64_t bigBlind, Deck deck);

  const Contender& SmallBlind() const { return contenders_[smallBlind_]; }
  const Contender& BigBlind() const { return contenders_[(smallBlind_ + 1) % contenders_.size()]; }
  const Cards& Board() const { return board_; }
  /// From the flop on.
  PokerHand HandOf(int seat) const { return RankPokerHand(At(seat).cards, board_); }

  /// Only while somebody is on turn, as is `Play`.
  PokerPlayerTurnInfo Options() const;
  /// Plays the turn; the amount is what the action takes from the player's chips. An action or amount that is not on
  /// offer changes nothing and gives no move.
  std::optional<Move<Action>> Play(Action action, int64_t amount);

  /// Deals the flop, turn or river, which is due when nobody is on turn and the hand is not over.
  Cards DealStreet();

 private:
  void SeekTurn(int from) override;
  int Strength(const Contender& player) const override { return HandOf(player.seat).value; }

  bool Allows(Action action, int64_t amount) const;
  void OpenBetting();
  void Bet(Contender& player, int64_t amount);

  Deck deck_;
  Cards board_;
  int64_t bigBlind_;
  int smallBlind_;         ///< An index.
  int64_t streetBet_ = 0;  ///< What everybody must match.
  int64_t minRaise_ = 0;
};

}  // namespace velmora::house
