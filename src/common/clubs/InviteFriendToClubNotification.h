#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace velmora {

/// The content of a club invitation, notification 700.
struct InviteFriendToClubNotification {
  std::string msg;
  /// The club to join.
  std::string cId;
  /// The sender's display name.
  std::string sName;
  FIELDS(msg, cId, sName)
};

}  // namespace velmora
