#pragma once

#include <cstdint>
#include <string>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The reply of "make_donation".
struct DonationResponse {
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  /// The donor's balance after the call.
  int64_t current_chips = 0;
  FIELDS(error_code, message, current_chips)
};

/// The reply of "get_user_donation_info".
struct DonationInfo {
  int64_t daily_request_left = 0;
  int64_t daily_donation_left = 0;
  FIELDS(daily_request_left, daily_donation_left)
};

}  // namespace velmora
