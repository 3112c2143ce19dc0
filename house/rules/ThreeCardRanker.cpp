#include "house/rules/ThreeCardRanker.h"

#include <algorithm>
#include <array>

namespace velmora::house {
namespace {

using Three = std::array<Card, 3>;

// A value is the category followed by three deciding ranks, four bits each.
constexpr int kCategoryShift = 12;

// Each rank must fit in four bits. A pair (category 1) with ranks 5 and 9 gives 4096 + 1280 + 144
// = 5520, and 5520 >> 12 gives the category back. Lower bits total at most 4095, so they never
// outweigh a category.
int Value(ThreeCardCategory category, int first, int second, int third) {
  return static_cast<int>(category) << kCategoryShift | first << 8 | second << 4 | third;
}

int ValueOf(const Three& cards) {
  using enum ThreeCardCategory;
  int high = RankOf(cards[0]), middle = RankOf(cards[1]), low = RankOf(cards[2]);
  if (high < middle) std::swap(high, middle);
  if (middle < low) std::swap(middle, low);
  if (high < middle) std::swap(high, middle);
  if (high == low) return Value(Trail, high, 0, 0);
  if (high == middle) return Value(Pair, middle, low, 0);
  // The pair's rank goes before the odd card, so K-5-5 is stored as 5, K and loses to 6-6-2.
  if (middle == low) return Value(Pair, middle, high, 0);

  // Trails and pairs have returned by now, so the ranks differ and a span of 2 means three in a
  // row.
  const bool suited = SuitOf(cards[0]) == SuitOf(cards[1]) && SuitOf(cards[1]) == SuitOf(cards[2]);
  // Keeping its ace on top puts A-2-3 just where it belongs: below A-K-Q and above K-Q-J.
  const bool run = high - low == 2 || (high == kAce && middle == kThree);
  if (run) return Value(suited ? PureSequence : Sequence, high, middle, low);
  return Value(suited ? Colour : HighCard, high, middle, low);
}

Three WithBestCardAt(const Three& cards, int joker) {
  Three best = cards;
  int bestValue = ValueOf(best);
  for (Card card = kCardCount; card >= 1; --card) {
    // Skips the cards already held, the joker's own included, since that one is the starting value
    // to beat. On a tie the card found first stays.
    if (std::ranges::count(cards, card) > 0) continue;
    Three tried = cards;
    tried[joker] = card;
    if (const int value = ValueOf(tried); value > bestValue) {
      best = tried;
      bestValue = value;
    }
  }
  return best;
}

/// Two jokers make a trail of the third card, and three a trail of aces.
Three AsTrail(Three cards, const std::vector<int>& jokers, WildRanks wild) {
  const auto natural = std::ranges::find_if(cards, [&](Card card) { return !wild[RankOf(card)]; });
  const Card model = natural == cards.end() ? MakeCard(0, kAce) : *natural;
  int suit = SuitOf(model);
  // Counting on from the model's suit keeps the cards distinct: beside a model of suit 2, two
  // jokers take suits 3 and 0. Three jokers start from suit 0 and take 1, 2 and 3.
  for (int joker : jokers) cards[joker] = MakeCard(++suit % kSuitCount, RankOf(model));
  return cards;
}

}  // namespace

WildRanks WildRanksOf(GameMode mode, const Cards& turned) {
  WildRanks wild;
  // Wildness goes by rank, so all four suits of these ranks are jokers, as they are for a
  // turned-up card.
  if (mode == GameMode::AK47) wild.set(kAce).set(kKing).set(kFour).set(kSeven);
  for (Card card : turned) wild.set(RankOf(card));
  return wild;
}

std::string ThreeCardHand::Name() const {
  // Indexed by category, so the order must follow ThreeCardCategory.
  constexpr std::array kNames{"High Card", "Pair", "Colour", "Sequence", "Pure Sequence", "Trail"};
  return kNames[static_cast<int>(category)];
}

ThreeCardHand RankThreeCards(const Cards& cards, WildRanks wild) {
  // Throws if there are fewer than three cards.
  Three played{cards.at(0), cards.at(1), cards.at(2)};
  std::vector<int> jokers;
  for (int i = 0; i < 3; ++i) {
    if (wild[RankOf(played[i])]) jokers.push_back(i);
  }
  if (jokers.size() == 1) played = WithBestCardAt(played, jokers[0]);
  if (jokers.size() > 1) played = AsTrail(played, jokers, wild);

  const int value = ValueOf(played);
  ThreeCardHand hand{static_cast<ThreeCardCategory>(value >> kCategoryShift), value, cards, {-1, -1, -1}};
  for (int joker : jokers) hand.standIns[joker] = played[joker];
  return hand;
}

}  // namespace velmora::house
