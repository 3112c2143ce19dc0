#pragma once

#include "common/lobby/DailyBonusData.h"
#include "house/Services.h"

namespace velmora::house {

/// The run of growing daily bonuses. It begins again after its last day, and after a missed one.
class DailyBonus {
 public:
  explicit DailyBonus(Services& services);

 private:
  DailyBonusData Collect(const Account& caller);

  Services& services_;
};

}  // namespace velmora::house
