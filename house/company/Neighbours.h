#pragma once

#include <string>
#include <vector>

#include "house/company/Agenda.h"

namespace velmora::house {

class House;

/// House players as friends: they accept every request, seek out a person who has no friends, and invite a new friend
/// to their club.
class Neighbours {
 public:
  explicit Neighbours(House& house);

 private:
  void AcceptRequestsOf(const std::string& personId);
  void BefriendIfLonely(const std::string& personId);
  void InviteToClub(const std::string& hostId, const std::string& guestId);

  House& house_;
  Agenda agenda_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace velmora::house
