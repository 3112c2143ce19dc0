#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "house/accounts/Profiles.h"

namespace velmora::house {

/// Who may join, leave, admit, remove and promote whom. A change to several players is made to all of them or to none.
class Membership {
 public:
  using Ids = std::vector<std::string>;

  Membership(Services& services, const Profiles& profiles);

  /// Enters an open club, or asks to enter a closed one. A request to another club is withdrawn.
  void Join(const Account& caller, const std::string& clubId);
  void Leave(const Account& caller, const std::string& clubId);
  void Delete(const Account& caller, const std::string& clubId);
  /// Grants requests. A leader may also bring back a member just removed, which is how clients demote.
  void Add(const Account& caller, const std::string& clubId, const Ids& userIds);
  /// Removes members of lower rank, and rejects requests.
  void Kick(const Account& caller, const std::string& clubId, const Ids& userIds);
  void Promote(const Account& caller, const std::string& clubId, const Ids& userIds);

  /// The place that this officer took from that player a moment ago, by a kick or by deleting the club.
  std::optional<Place> JustRemoved(const std::string& officerId, const std::string& userId) const;

  static bool MeetsEntryRule(const Account& player, const Club& club);

  /// A player has joined, asked to join, or had the request granted.
  Event<Place> OnEntered;

 private:
  struct Removal {
    std::string officerId;
    Place place;
    Duration at;
  };

  void AddListings(const Profiles& profiles);
  /// The caller's rank; refuses anybody but the leader and co-leaders.
  ClubState RequireOfficer(const Account& caller, const std::string& clubId) const;
  void RequireRoom(const std::string& clubId, size_t count) const;
  /// The players' places in that club, as NOT_A_MEMBER where they have none.
  std::vector<Place> PlacesOf(const std::string& clubId, const Ids& userIds) const;
  void SetAll(const std::vector<Place>& places, ClubState state);
  void Remember(const Account& officer, const std::vector<Place>& removed);

  Services& services_;
  Clubs& clubs_;
  std::deque<Removal> removals_;
};

}  // namespace velmora::house
