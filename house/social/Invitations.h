#pragma once

#include "house/social/Friends.h"

namespace velmora::house {

/// Invitations from a player at a table to a friend. They are of no use later, so they are not stored.
class Invitations {
 public:
  Invitations(Services& services, const Friends& friends);

 private:
  struct Request;

  void Invite(const Account& caller, const Request& request);

  Services& services_;
  const Friends& friends_;
};

}  // namespace velmora::house
