#pragma once

#include <bitset>
#include <string>

#include "common/table/CardData.h"
#include "common/table/TableEnums.h"
#include "house/rules/Card.h"

namespace velmora::house {

enum class ThreeCardCategory { HighCard, Pair, Colour, Sequence, PureSequence, Trail };

/// The ranks that are jokers, each at the bit of its number.
using WildRanks = std::bitset<kRankCount + 1>;

/// The jokers of a mode in which those cards are turned up.
WildRanks WildRanksOf(GameMode mode, const Cards& turned);

/// A Teen Patti hand, ranked.
struct ThreeCardHand {
  ThreeCardCategory category = ThreeCardCategory::HighCard;
  int value = 0;  ///< Of two hands the one with the greater value ranks higher. Suits never break a tie.
  Cards cards;
  Cards standIns;  ///< For each card: the card it is played as, or -1 when it is no joker.

  /// "Pure Sequence".
  std::string Name() const;
  TeenPattiCardData ToCardData() const { return {cards, standIns, Name()}; }
};

/// Ranks three cards. A joker becomes whichever card makes the hand highest, but never a twin of another in it.
ThreeCardHand RankThreeCards(const Cards& cards, WildRanks wild = {});

}  // namespace velmora::house
