#pragma once

#include <string>

#include "house/rules/Card.h"

namespace velmora::house {

enum class PokerCategory {
  HighCard,
  Pair,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush
};

/// The value of five cards: the greater one wins, equal ones split.
int ValueOfFiveCards(const Card (&cards)[5]);

PokerCategory CategoryOf(int value);

/// The best five of a player's cards and the board's.
struct PokerHand {
  int value = 0;
  Cards bestFive;

  /// "Full House".
  std::string Name() const;
};

/// Ranks two hole cards with a board of three to five.
PokerHand RankPokerHand(const Cards& hole, const Cards& board);

}  // namespace velmora::house
