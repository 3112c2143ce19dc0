#pragma once

#include <cstdint>

#include "platform/engine/Record.h"

namespace velmora {

/// The reply of "get_server_time". Times are in milliseconds.
struct ServerTime {
  /// The estimate that the request carried, echoed back.
  double client_time = 0;
  int64_t server_time = 0;
  bool is_reset = false;
  FIELDS(client_time, server_time, is_reset)
};

}  // namespace velmora
