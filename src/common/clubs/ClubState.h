#pragma once

namespace velmora {

/// A user's rank in a club, the highest first. The server never sends NOT_A_MEMBER.
enum class ClubState { SUPER_ADMIN = 0, ADMIN = 1, MEMBER = 2, REQUESTED_TO_JOIN = 3, NOT_A_MEMBER = 4 };

/// For the `state` of a group record.
constexpr ClubState ClubStateOf(int state) {
  return state >= 0 && state <= 3 ? static_cast<ClubState>(state) : ClubState::NOT_A_MEMBER;
}

/// Of any rank; one who has only asked to join is not.
constexpr bool IsClubMember(ClubState state) { return state <= ClubState::MEMBER; }

/// The leader or a co-leader.
constexpr bool IsClubOfficer(ClubState state) { return state <= ClubState::ADMIN; }

}  // namespace velmora
