#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// The content of every notification for the inbox but a club invitation.
struct GeneralNotificationPayload {
  std::string msg;
  /// The sender's display name.
  std::string sName;
  FIELDS(msg, sName)
};

}  // namespace velmora
