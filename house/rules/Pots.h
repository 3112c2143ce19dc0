#pragma once

#include <functional>
#include <vector>

#include "house/rules/Contender.h"

namespace velmora::house {

struct PotShare {
  int seat = 0;
  int64_t amount = 0;
  bool operator==(const PotShare&) const = default;
};

/// Who gets what from each pot, the main pot first.
using Payout = std::vector<std::vector<PotShare>>;

/// Ends a hand by moving everything paid to the live players of the greatest strength.
///
/// A player who is all in wins from each of the others at most what they paid themselves; the rest makes side pots.
/// Chips that no live player can win go back to whoever paid them, without counting as a pot: once nobody can bet
/// again, a bet that nobody matched, and what packed players paid beyond the reach of every live player. Of a split pot
/// the odd chips go to the winners who come first in the list.
Payout PayPots(std::vector<Contender>& contenders, const std::function<int(const Contender&)>& strength);

}  // namespace velmora::house
