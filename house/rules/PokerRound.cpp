/*
 * Keeps the rules of one hold'em hand: blinds, legal actions, streets and whose turn it is. Play
 * checks an action, takes the chips and lets SeekTurn find the next player. When SeekTurn finds
 * nobody and the hand is not over, DealStreet is due, which opens new betting and seeks again.
 */
#include "house/rules/PokerRound.h"

#include <algorithm>

namespace velmora::house {

PokerRound::PokerRound(std::vector<Contender> contenders, int64_t bigBlind, Deck deck)
    : Round(std::move(contenders)),
      deck_(std::move(deck)),
      bigBlind_(bigBlind),
      smallBlind_(contenders_.size() == 2 ? 1 : 0) {  // Heads-up, the dealer posts the small blind.
  for (Contender& player : contenders_) {
    player.cards = deck_.Draw(2);
    player.seen = true;
  }
  // Comes before the blinds, because it clears the bets of the street.
  OpenBetting();
  Bet(contenders_[smallBlind_], bigBlind / 2);
  Bet(contenders_[IndexOf(BigBlind().seat)], bigBlind);
  // Starts after the big blind; FirstFrom wraps the index. Heads-up that is 1 + 2 = 3, which wraps
  // to 1, the small blind. The blinds leave `mustAct` set, so the big blind still gets a turn if
  // all just call.
  SeekTurn(smallBlind_ + 2);
}

PokerPlayerTurnInfo PokerRound::Options() const {
  const Contender& player = *OnTurn();
  const int64_t toCall = streetBet_ - player.streetBet;
  // An all-in short of a full raise does not reopen the betting for those who have acted.
  const bool mayRaise = ActorCount() > 1 && (!player.hasActed || toCall >= minRaise_);

  PokerPlayerTurnInfo options;
  options.can_check = toCall == 0;
  options.can_call = toCall > 0 && player.chips >= toCall;
  options.call_bet = toCall;
  // With a bet of 100, 50 of it already in and a least raise of 100, a raise takes at least 150
  // chips. A player with exactly 150 must go all in instead.
  options.can_raise = mayRaise && player.chips > toCall + minRaise_;
  // Where raising is closed, an all-in is offered only if it does not exceed the call.
  options.can_allin = mayRaise || player.chips <= toCall;
  if (options.can_raise) {
    options.raised_min_bet = toCall + minRaise_;
    options.raised_max_bet = player.chips;
  }
  return options;
}

bool PokerRound::Allows(Action action, int64_t amount) const {
  const PokerPlayerTurnInfo options = Options();
  switch (action) {
    case Action::FOLD: return amount == 0;
    case Action::CHECK: return options.can_check && amount == 0;
    case Action::CALL: return options.can_call && amount == options.call_bet;
    case Action::RAISE:
      return options.can_raise && amount >= options.raised_min_bet && amount <= options.raised_max_bet;
    case Action::ALLIN: return options.can_allin && amount == OnTurn()->chips;
    default: return false;
  }
}

std::optional<Move<PokerTurnActions>> PokerRound::Play(Action action, int64_t amount) {
  if (!Allows(action, amount)) return std::nullopt;
  Contender& player = contenders_[*turn_];
  if (action == Action::FOLD) {
    Pack(player);
  } else {
    Bet(player, amount);
  }
  player.hasActed = true;
  // Must follow Bet, which on a raise makes everybody act again, the bettor included.
  player.mustAct = false;
  SeekTurn(*turn_ + 1);
  // A raise or call that takes the last chip is reported as an all-in.
  return Move<Action>{player.seat, player.state == PlayerState::ALL_IN ? Action::ALLIN : action, amount};
}

void PokerRound::Bet(Contender& player, int64_t amount) {
  Pay(player, amount);
  player.streetBet += amount;
  if (player.streetBet <= streetBet_) return;
  // Going from 100 to 300 makes the least raise 200. An all-in for less than a full raise does not
  // lower it.
  minRaise_ = std::max(minRaise_, player.streetBet - streetBet_);
  streetBet_ = player.streetBet;
  for (Contender& other : contenders_) other.mustAct = true;
}

Cards PokerRound::DealStreet() {
  const Cards dealt = deck_.Draw(board_.empty() ? 3 : 1);
  board_.insert(board_.end(), dealt.begin(), dealt.end());
  OpenBetting();
  // Index 0 is the first seat after the dealer; heads-up the dealer is index 1 and so acts last.
  SeekTurn(0);
  return dealt;
}

void PokerRound::OpenBetting() {
  streetBet_ = 0;
  minRaise_ = bigBlind_;
  for (Contender& player : contenders_) {
    player.streetBet = 0;
    player.hasActed = false;
    player.mustAct = true;
  }
}

void PokerRound::SeekTurn(int from) {
  if (LiveCount() == 1) return End();
  turn_ = FirstFrom(from, [](const Contender& player) { return player.CanAct() && player.mustAct; });
  // The only player with chips left has nobody to bet against, and acts only to answer a bet.
  if (turn_ && ActorCount() == 1 && OnTurn()->streetBet == streetBet_) turn_.reset();
  // With fewer than five cards on the board, an empty turn means that another street is due.
  if (!turn_ && board_.size() == 5) End();
}

}  // namespace velmora::house
