/*
 * Derives a player's level from play counts.
 */
#include "house/accounts/Account.h"

#include <cmath>

namespace velmora::house {

int32_t Account::Level() const {
  constexpr double kPointsToSecondLevel = 10;
  const double points = handsPlayed + 2.0 * handsWon + 4.0 * battlesPlayed;
  // 10 points reach level 2, 40 level 3, 90 level 4.
  return 1 + static_cast<int32_t>(std::sqrt(points / kPointsToSecondLevel));
}

}  // namespace velmora::house
