/*
 * Keeps a player's unplayed cards split between loose and slots, and tries each change on a copy
 * so that a refused one leaves the hand untouched.
 */
#include "house/rules/BattleHand.h"

#include <algorithm>

namespace velmora::house {

Cards BattleHand::Slotted() const {
  Cards cards = slots_;
  std::erase(cards, Battle::kNoCard);
  return cards;
}

Cards BattleHand::All() const {
  Cards cards = loose_;
  std::ranges::copy(Slotted(), std::back_inserter(cards));
  return cards;
}

void BattleHand::Arrange(const Cards& loose, const Cards& turnSlots) {
  if (turnSlots.size() != Battle::kCardsPerRound) return;
  BattleHand arranged = *this;
  arranged.loose_ = loose;
  // The client keeps played cards in its slots until the round has been paid.
  arranged.slots_ = turnSlots == lastPlayed_ ? EmptySlots() : turnSlots;
  if (std::ranges::is_permutation(All(), arranged.All())) *this = arranged;
}

bool BattleHand::Play(const Cards& cards) {
  if (cards.size() != Battle::kCardsPerRound) return false;
  Cards rest = All();
  for (const Card card : cards) {
    // Erasing from the copy also catches repeats: of 5, 5, 9 the second 5 is no longer there, and
    // the play is refused.
    if (std::erase(rest, card) == 0) return false;
  }
  lastPlayed_ = cards;
  loose_ = std::move(rest);
  slots_ = EmptySlots();
  return true;
}

}  // namespace velmora::house
