#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/clubs/ClubInfoModel.h"
#include "common/clubs/ClubState.h"
#include "house/Refusal.h"
#include "house/storage/Database.h"

namespace velmora::house {

using Club = ClubInfoModel;

/// A player's place in a club, which may be only a request to join. Nobody has more than one.
struct Place {
  std::string userId;
  std::string clubId;
  ClubState state = ClubState::NOT_A_MEMBER;
};

/// The clubs and who is in them. It only keeps them; who may change what is for its users to check.
class Clubs {
 public:
  explicit Clubs(Database& database) : database_(database) {}

  /// Refuses an unknown id.
  Club Get(const std::string& clubId) const;
  std::optional<Club> Find(const std::string& clubId) const;
  /// By name in any letter case, the largest first. A final % matches any ending.
  std::vector<Club> Search(const std::string& name, int limit) const;
  /// The club that the player is a member of.
  std::optional<Club> ClubOf(const std::string& userId) const;
  bool IsNameTaken(const Club& club) const;

  /// Adds the club or changes it. Its score and its member count are not taken from `club`.
  void Store(const Club& club);
  void Delete(const std::string& clubId);

  /// For a player with no place, one with no club.
  Place PlaceOf(const std::string& userId) const;
  ClubState StateIn(const std::string& clubId, const std::string& userId) const;
  /// By rank and then by seniority, requests last.
  std::vector<Place> PlacesIn(const std::string& clubId) const;
  /// Replaces the player's earlier place.
  void SetPlace(const Place& place);
  void RemovePlace(const std::string& userId);

 private:
  Database& database_;
};

Refusal PermissionDenied();
Refusal AlreadyInAClub();

}  // namespace velmora::house
