#include "house/rules/BattleTactics.h"

#include <algorithm>
#include <span>

#include "house/rules/ThreeCardRanker.h"

namespace velmora::house {
namespace {

/// The best hand that `chosen` can be made up to from the spare cards.
ThreeCardHand Complete(Cards chosen, std::span<const Card> spare) {
  if (chosen.size() == Battle::kCardsPerRound) return RankThreeCards(chosen);
  ThreeCardHand best;
  chosen.emplace_back();
  for (size_t i = 0; i < spare.size(); ++i) {
    chosen.back() = spare[i];
    if (ThreeCardHand hand = Complete(chosen, spare.subspan(i + 1)); hand.value > best.value) best = std::move(hand);
  }
  return best;
}

/// The best hand, then the best of what is left, and so on.
std::vector<ThreeCardHand> Split(Cards cards) {
  std::vector<ThreeCardHand> sets;
  while (!cards.empty()) {
    for (const Card card : sets.emplace_back(Complete({}, cards)).cards) std::erase(cards, card);
  }
  return sets;
}

}  // namespace

Cards ChooseBattleCards(const BattleHand& hand, int toBeat, bool playsLast) {
  if (!hand.Slotted().empty()) return Complete(hand.Slotted(), hand.Loose()).cards;
  const std::vector<ThreeCardHand> sets = Split(hand.Loose());
  const auto winning = std::ranges::count_if(sets, [&](const ThreeCardHand& set) { return set.value > toBeat; });
  if (winning == 0) return sets.back().cards;
  return playsLast ? sets[winning - 1].cards : sets.front().cards;
}

}  // namespace velmora::house
