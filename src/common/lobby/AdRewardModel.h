#pragma once

#include <cstdint>
#include <string>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The reply of "reward_chips_on_ad_view".
struct AdRewardModel {
  /// The balance after the credit.
  int64_t c_chips = 0;
  int64_t reward_chips = 0;
  std::string message;
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  FIELDS(c_chips, reward_chips, message, error_code)
};

}  // namespace velmora
