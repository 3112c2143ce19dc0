#pragma once

#include <array>
#include <optional>

#include "common/table/MiniGameData.h"
#include "house/rules/Random.h"

namespace velmora::house {

/// The stakes of High-Low, which the launch configuration tells the client.
constexpr std::array<int64_t, 5> kHighLowStakes{100, 500, 1'000, 5'000, 10'000};

/// One player's game of High-Low. It remembers the card it showed, so the client's word for it counts for nothing.
class HighLow {
 public:
  /// Answers a request from a player with that wallet; the reply's `c_chips` is the wallet afterwards.
  HighLowResponse Play(const HighLowRequest& request, int64_t wallet, Random& random);

 private:
  std::optional<int> shown_;
};

}  // namespace velmora::house
