#pragma once

#include "house/rules/Card.h"
#include "house/rules/Random.h"

namespace velmora::house {

/// Cards waiting to be dealt.
class Deck {
 public:
  /// All 52 cards, shuffled.
  explicit Deck(Random& random);
  /// These cards, to be dealt from the front.
  explicit Deck(Cards cards) : cards_(std::move(cards)) {}

  /// Throws std::out_of_range when too few are left.
  Cards Draw(int count);

 private:
  Cards cards_;
  size_t next_ = 0;
};

}  // namespace velmora::house
