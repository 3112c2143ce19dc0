#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// The body of "make_donation".
struct DonationRequest {
  /// The club chat message that asked for chips.
  std::string m_id;
  /// The name of the donor's club.
  std::string c_name;
  FIELDS(m_id, c_name)
};

}  // namespace velmora
