/*
 * Shuffles the card ids 1 to 52 and deals them in order; drawing past the last throws.
 */
#include "house/rules/Deck.h"

#include <numeric>

namespace velmora::house {

Deck::Deck(Random& random) : cards_(kCardCount) {
  std::iota(cards_.begin(), cards_.end(), 1);
  random.Shuffle(cards_);
}

Cards Deck::Draw(int count) {
  Cards drawn;
  while (count-- > 0) drawn.push_back(cards_.at(next_++));
  return drawn;
}

}  // namespace velmora::house
