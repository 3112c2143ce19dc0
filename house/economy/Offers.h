#pragma once

#include "common/VipRequestModel.h"
#include "common/lobby/AdRewardModel.h"
#include "common/lobby/VipResponseModel.h"
#include "house/Services.h"

namespace velmora::house {

/// The Menu's two offers: VIP status for chips, and chips for watching an advert.
class Offers {
 public:
  explicit Offers(Services& services);

 private:
  VipResponseModel BuyVip(const Account& caller, const VipRequestModel& request);
  AdRewardModel RewardAdvert(const Account& caller);

  Services& services_;
};

}  // namespace velmora::house
