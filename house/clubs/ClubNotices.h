#pragma once

#include "house/clubs/Membership.h"
#include "house/social/Friends.h"

namespace velmora::house {

/// The notices that players send each other about their club. Each goes only where the sender has the standing to send
/// it, and under the sender's true name.
class ClubNotices {
 public:
  ClubNotices(Services& services, const Membership& membership, const Friends& friends);

  /// Skips receivers whom it is not for, since the client's member list may be old; refuses if it is for none of them.
  void Send(const Account& caller, const NotificationToClient& notice);

  /// Carries the invited player's id and the club's.
  Event<std::string, std::string> OnInvited;

 private:
  bool MaySend(int32_t code, const Place& sender, const std::string& receiverId) const;

  Services& services_;
  const Membership& membership_;
  const Friends& friends_;
};

}  // namespace velmora::house
