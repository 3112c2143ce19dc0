#pragma once

#include <cstdint>
#include <string>

#include "common/MatchErrorCodes.h"
#include "platform/engine/Record.h"

namespace velmora {

/// The reply of "update_vip_status", with the status and balance after the request.
struct VipResponseModel {
  MatchErrorCodes error_code = MatchErrorCodes::SUCCESS;
  std::string message;
  bool is_vip = false;
  int64_t c_chips = 0;
  FIELDS(error_code, message, is_vip, c_chips)
};

}  // namespace velmora
