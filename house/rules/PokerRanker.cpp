#include "house/rules/PokerRanker.h"

#include <array>
#include <bit>

namespace velmora::house {
namespace {

// A value is the category followed by two sets of ranks, one bit to a rank: those that make the hand, then the
// kickers. Sets of equal size compare as numbers just as they do card by card.
constexpr int kCategoryShift = 2 * kRankCount;

constexpr int Bit(int rank) { return 1 << (rank - 1); }

constexpr int Value(PokerCategory category, int made, int kickers = 0) {
  return static_cast<int>(category) << kCategoryShift | made << kRankCount | kickers;
}

constexpr int kFiveInARow = 0b11111;
constexpr int kAceToFive = Bit(kAce) | 0b1111;
constexpr int kRoyalFlush = Value(PokerCategory::StraightFlush, kFiveInARow << (kRankCount - 5));

}  // namespace

int ValueOfFiveCards(const Card (&cards)[5]) {
  using enum PokerCategory;
  // The ranks that occur at least once, twice, three and four times.
  int once = 0, twice = 0, thrice = 0, four = 0;
  bool suited = true;
  for (Card card : cards) {
    const int rank = Bit(RankOf(card));
    four |= thrice & rank;
    thrice |= twice & rank;
    twice |= once & rank;
    once |= rank;
    suited = suited && SuitOf(card) == SuitOf(cards[0]);
  }
  if (four) return Value(FourOfAKind, four, once ^ four);
  if (thrice) return Value(twice == thrice ? ThreeOfAKind : FullHouse, thrice, once ^ thrice);
  if (twice) return Value((twice & (twice - 1)) ? TwoPair : Pair, twice, once ^ twice);
  if (once == kAceToFive) return Value(suited ? StraightFlush : Straight, once ^ Bit(kAce));
  if (once == kFiveInARow * (once & -once)) return Value(suited ? StraightFlush : Straight, once);
  return Value(suited ? Flush : HighCard, once);
}

PokerCategory CategoryOf(int value) { return static_cast<PokerCategory>(value >> kCategoryShift); }

std::string PokerHand::Name() const {
  constexpr std::array kNames{"High Card", "Pair",       "Two Pair",       "Three of a Kind", "Straight",
                              "Flush",     "Full House", "Four of a Kind", "Straight Flush"};
  return value == kRoyalFlush ? "Royal Flush" : kNames[static_cast<int>(CategoryOf(value))];
}

PokerHand RankPokerHand(const Cards& hole, const Cards& board) {
  Cards all = hole;
  all.insert(all.end(), board.begin(), board.end());
  PokerHand best;
  for (unsigned chosen = 0; chosen < 1u << all.size(); ++chosen) {
    if (std::popcount(chosen) != 5) continue;
    Card five[5];
    for (size_t i = 0, taken = 0; taken < 5; ++i) {
      if (chosen >> i & 1) five[taken++] = all[i];
    }
    if (const int value = ValueOfFiveCards(five); value > best.value) best = {value, Cards(five, five + 5)};
  }
  return best;
}

}  // namespace velmora::house
