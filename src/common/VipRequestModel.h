#pragma once

#include "platform/engine/Record.h"

namespace velmora {

/// The body of "update_vip_status".
struct VipRequestModel {
  bool become_vip = false;
  FIELDS(become_vip)
};

}  // namespace velmora
