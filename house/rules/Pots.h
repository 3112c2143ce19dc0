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
/// Chips that nobody could match go back without counting as a pot. Of a split pot the odd chips go to the winners
/// who come first in the list.
Payout PayPots(std::vector<Contender>& contenders, const std::function<int(const Contender&)>& strength);

}  // namespace velmora::house
