#pragma once

#include <cstdint>
#include <limits>

namespace velmora::Battle {

constexpr int kSeatCount = 4;
/// Rounds are numbered from 0, their pots from 1. The last round leaves no choice, so it has no turn timer.
constexpr int kRoundCount = 4;
constexpr int kLastRound = kRoundCount - 1;
constexpr int kCardsPerRound = 3;
constexpr int kHandSize = kRoundCount * kCardsPerRound;
/// An empty turn slot.
constexpr int32_t kNoCard = -1;
constexpr int32_t kNoSeat = -1;
constexpr int64_t kDealerTip = 10;

/// What is paid on top of the bet: a tenth, cut toward zero.
constexpr int64_t Commission(int64_t bet) { return bet / 10; }

/// The prize for winning every pot, held to what a balance can express.
constexpr int64_t MostToWin(int64_t bet) {
  using Limits = std::numeric_limits<int64_t>;
  if (bet > Limits::max() / kRoundCount) return Limits::max();
  if (bet < Limits::min() / kRoundCount) return Limits::min();
  return bet * kRoundCount;
}

/// A battle takes strictly more chips than the bet and its commission.
constexpr bool CanAfford(int64_t chips, int64_t bet) {
  int64_t price = 0;
  if (__builtin_add_overflow(bet, Commission(bet), &price)) return bet < 0;
  return chips > price;
}

}  // namespace velmora::Battle
