/*
 * Serves the clients' group operations, checking ranks, entry rules and room before it changes any
 * place. Kick and Delete note whom they removed in removals_, newest first. Add reads that memory
 * through JustRemoved to let a leader bring a member back at a lower rank, and so can other
 * classes. OnEntered is raised once the new place is stored.
 */
#include "house/clubs/Membership.h"

#include "common/clubs/GroupErrors.h"
#include "house/server/Bounds.h"

namespace velmora::house {
namespace {

using enum ClubState;

/// How long a removal counts as just made.
constexpr Duration kMoment = 60s;

link::Group ToGroup(const Club& club) {
  return {club.id,   club.name,       club.description, club.avatar_url,      club.lang_tag,
          club.open, club.edge_count, club.max_count,   ToJson(club.metadata)};
}

}  // namespace

Membership::Membership(Services& services, const Profiles& profiles) : services_(services), clubs_(services.clubs) {
  // Turns a method into a handler. The inner lambda is generic, so one adapter serves all request
  // types that have a group_id; onUsers also needs user_ids.
  const auto onClub = [this](auto change) {
    return [=, this](const Account& caller, const auto& request) { (this->*change)(caller, request.group_id); };
  };
  const auto onUsers = [this](auto change) {
    return [=, this](const Account& caller, const auto& request) {
      (this->*change)(caller, request.group_id, request.user_ids);
    };
  };
  Operations& http = services.httpOperations;
  http.Add<link::JoinGroupRequest>(onClub(&Membership::Join));
  http.Add<link::LeaveGroupRequest>(onClub(&Membership::Leave));
  http.Add<link::DeleteGroupRequest>(onClub(&Membership::Delete));
  http.Add<link::AddGroupUsersRequest>(onUsers(&Membership::Add));
  http.Add<link::KickGroupUsersRequest>(onUsers(&Membership::Kick));
  http.Add<link::PromoteGroupUsersRequest>(onUsers(&Membership::Promote));
  AddListings(profiles);
}

void Membership::AddListings(const Profiles& profiles) {
  Operations& http = services_.httpOperations;
  http.Add<link::ListGroupsRequest>([this](const Account&, const auto& request) {
    link::GroupList list;
    for (const Club& club : clubs_.Search(request.name, PageSize(request.limit))) list.groups.push_back(ToGroup(club));
    return list;
  });
  http.Add<link::ListUserGroupsRequest>([this](const Account&, const auto& request) {
    link::UserGroupList list;
    const Place place = clubs_.PlaceOf(request.user_id);
    // A player with no place gets an empty list. A waiting request is listed as well, told apart
    // by its state.
    if (const auto club = clubs_.Find(place.clubId))
      list.user_groups.push_back({ToGroup(*club), static_cast<int>(place.state)});
    return list;
  });
  // The handler keeps a reference to profiles, which must therefore outlive it.
  http.Add<link::ListGroupUsersRequest>([this, &profiles](const Account& caller, const auto& request) {
    link::GroupUserList list;
    // Going through Get refuses an unknown club, where PlacesIn alone would give an empty list.
    for (const Place& place : clubs_.PlacesIn(clubs_.Get(request.group_id).id)) {
      list.group_users.push_back(
          {profiles.Show(services_.accounts.Get(place.userId), caller), static_cast<int>(place.state)});
    }
    return list;
  });
}

void Membership::Join(const Account& caller, const std::string& clubId) {
  const Club club = clubs_.Get(clubId);
  const Place held = clubs_.PlaceOf(caller.id);
  // Joining again changes nothing, whether the caller is a member or still waiting.
  if (held.clubId == clubId) return;
  if (IsClubMember(held.state)) throw AlreadyInAClub();
  if (!MeetsEntryRule(caller, club)) throw Refusal("You do not meet this club's requirements.", Refusal::kForbidden);
  RequireRoom(clubId, 1);
  // The member limit does not count requests, so the waiting list of a closed club needs this
  // bound of its own.
  if (std::ssize(clubs_.PlacesIn(clubId)) >= kMaxListLength) throw Refusal("This club has too many requests.");

  const Place place{caller.id, clubId, club.open ? MEMBER : REQUESTED_TO_JOIN};
  clubs_.SetPlace(place);
  OnEntered.Raise(place);
}

void Membership::Leave(const Account& caller, const std::string& clubId) {
  const ClubState state = clubs_.StateIn(clubId, caller.id);
  if (state == SUPER_ADMIN) throw Refusal(GroupErrors::ErrGroupLastSuperadmin);
  // Quiet for somebody with no place there, which lets a house player without a club accept an
  // invitation through the same steps. Leaving also withdraws a request.
  if (state == NOT_A_MEMBER) return;
  clubs_.RemovePlace(caller.id);
  // An earlier demotion is no licence to bring back somebody who has chosen to go.
  std::erase_if(removals_, [&](const Removal& each) { return each.place.userId == caller.id; });
}

void Membership::Delete(const Account& caller, const std::string& clubId) {
  if (RequireOfficer(caller, clubId) != SUPER_ADMIN) throw PermissionDenied();
  // Read before the deletion, because the places can no longer be looked up by club afterwards.
  const std::vector<Place> places = clubs_.PlacesIn(clubId);
  clubs_.Delete(clubId);
  Remember(caller, places);
}

void Membership::Add(const Account& caller, const std::string& clubId, const Ids& userIds) {
  const bool isLeader = RequireOfficer(caller, clubId) == SUPER_ADMIN;
  // Clients demote in two steps: the leader kicks a co-leader, then adds the same player within 60
  // seconds. The remembered place must be a membership of this same club, and the player must not
  // have taken another place since.
  const auto mayReturn = [&](const std::string& userId) {
    const auto lost = JustRemoved(caller.id, userId);
    return isLeader && lost && lost->clubId == clubId && IsClubMember(lost->state) &&
           clubs_.PlaceOf(userId).clubId.empty();
  };
  std::vector<Place> places = PlacesOf(clubId, userIds);
  // Without this, adding a co-leader who is still in the club would set that rank to MEMBER.
  std::erase_if(places, [](const Place& place) { return IsClubMember(place.state); });
  for (const Place& place : places) {
    if (place.state != REQUESTED_TO_JOIN && !mayReturn(place.userId)) throw PermissionDenied();
  }
  // Members already inside have been dropped, so only real newcomers need room.
  RequireRoom(clubId, places.size());

  SetAll(places, MEMBER);
  for (const Place& place : places) {
    // Somebody brought back raises nothing, so a demoted member is not treated as a newcomer.
    if (place.state == REQUESTED_TO_JOIN) OnEntered.Raise({place.userId, clubId, MEMBER});
  }
}

void Membership::Kick(const Account& caller, const std::string& clubId, const Ids& userIds) {
  const ClubState rank = RequireOfficer(caller, clubId);
  std::vector<Place> places = PlacesOf(clubId, userIds);
  std::erase_if(places, [](const Place& place) { return place.state == NOT_A_MEMBER; });
  services_.database.Atomically([&] {
    for (const Place& place : places) {
      // A smaller number is a higher rank. A co-leader can therefore remove members and requests,
      // but not the leader, another co-leader or themselves. Throwing here undoes the removals
      // already made in this loop.
      if (place.state <= rank) throw PermissionDenied();
      clubs_.RemovePlace(place.userId);
    }
  });
  // Reached only if the whole kick succeeded, so a refused one leaves nothing to build a return or
  // a notice on.
  Remember(caller, places);
}

void Membership::Promote(const Account& caller, const std::string& clubId, const Ids& userIds) {
  RequireOfficer(caller, clubId);
  const std::vector<Place> places = PlacesOf(clubId, userIds);
  for (const Place& place : places) {
    // A club has one leader, so co-leader is as high as anybody rises.
    if (IsClubOfficer(place.state)) throw Refusal(GroupErrors::MemberAlreadyPromoted);
    // Requests and strangers end here. The whole list is checked before SetAll writes anything.
    if (place.state != MEMBER) throw PermissionDenied();
  }
  SetAll(places, ADMIN);
}

std::optional<Place> Membership::JustRemoved(const std::string& officerId, const std::string& userId) const {
  // New removals go in at the front, so the first match is the latest. If another officer has
  // removed the player since, the earlier officer's claim is void.
  const auto latest = std::ranges::find(removals_, userId, [](const Removal& each) { return each.place.userId; });
  if (latest == removals_.end() || latest->officerId != officerId) return std::nullopt;
  if (services_.clock.Elapsed() - latest->at > kMoment) return std::nullopt;
  return latest->place;
}

bool Membership::MeetsEntryRule(const Account& player, const Club& club) {
  return player.Level() >= club.metadata.min_player_level && player.handsWon >= club.metadata.min_hands_won;
}

ClubState Membership::RequireOfficer(const Account& caller, const std::string& clubId) const {
  // Get makes an unknown club a "not found" refusal instead of a denied permission.
  const ClubState rank = clubs_.StateIn(clubs_.Get(clubId).id, caller.id);
  if (!IsClubOfficer(rank)) throw PermissionDenied();
  return rank;
}

void Membership::RequireRoom(const std::string& clubId, size_t count) const {
  const Club club = clubs_.Get(clubId);
  // With 48 members and a limit of 50, two more fit and three are refused. The sum is unsigned
  // because of count, and cmp_greater compares it by value whatever the sign of the other type.
  if (std::cmp_greater(club.edge_count + count, club.max_count)) throw Refusal(GroupErrors::ErrGroupFull);
}

std::vector<Place> Membership::PlacesOf(const std::string& clubId, const Ids& userIds) const {
  std::vector<Place> places;
  // Repeated ids are merged, so nobody is counted twice against the room left.
  for (const auto& id : Distinct(userIds)) places.push_back({id, clubId, clubs_.StateIn(clubId, id)});
  return places;
}

void Membership::SetAll(const std::vector<Place>& places, ClubState state) {
  services_.database.Atomically([&] {
    for (const Place& place : places) clubs_.SetPlace({place.userId, place.clubId, state});
  });
}

void Membership::Remember(const Account& officer, const std::vector<Place>& removed) {
  const Duration now = services_.clock.Elapsed();
  // Old entries are cleared only when something new is removed, which is why JustRemoved checks
  // the age itself.
  std::erase_if(removals_, [&](const Removal& each) { return now - each.at > kMoment; });
  for (const Place& place : removed) removals_.push_front({officer.id, place, now});
}

}  // namespace velmora::house
