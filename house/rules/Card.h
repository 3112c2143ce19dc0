#pragma once

#include <cstdint>
#include <vector>

namespace velmora::house {

/// A card by its wire id, 13 x suit + rank. Suits 0 to 3: clubs, diamonds, hearts, spades. Ranks 1 to 13: Two to Ace.
using Card = int32_t;
using Cards = std::vector<Card>;

constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;
constexpr int kCardCount = kSuitCount * kRankCount;

constexpr int kTwo = 1;
constexpr int kThree = 2;
constexpr int kFour = 3;
constexpr int kSeven = 6;
constexpr int kKing = 12;
constexpr int kAce = 13;

constexpr Card MakeCard(int suit, int rank) { return kRankCount * suit + rank; }
constexpr int RankOf(Card card) { return (card - 1) % kRankCount + 1; }
constexpr int SuitOf(Card card) { return (card - 1) / kRankCount; }

}  // namespace velmora::house
