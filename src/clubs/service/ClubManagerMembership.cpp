/*
 * Changes who belongs to a club and at what rank, and invites friends. Adding, kicking, promoting
 * and demoting go through ChangeMembers, which takes the server call, a prepared notice and a pair
 * of events; on success it raises the event and then notifies the users concerned. A player's own
 * joining and leaving only raise events. SwitchClub and RemoveAndAddAgain are coroutines that
 * chain two server calls, so that the caller sees them as one.
 */
#include <exception>
#include <stdexcept>

#include "clubs/service/ClubManager.h"
#include "common/ServerNotificationCode.h"
#include "common/clubs/InviteFriendToClubNotification.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

namespace Code = ServerNotificationCode;

// Builds a success handler that raises `event` with the club's id. The event is held by reference
// and must outlive the server call; the id is copied, since the caller's string may be gone when
// the reply comes.
auto Raising(Event<ClubsEventArgs>& event, std::string groupId) {
  return [&event, groupId] { event.Raise({groupId}); };
}

}  // namespace

void ClubManager::JoinClub(const std::string& clubId) {
  Log("[{0}] : Joining club with Id = {1}", "CM/JoinGroup", clubId);
  Run(ServerCall(session_._Client().JoinGroup(session_._Session(), clubId), Raising(OnJoinClubSuccess, clubId),
                 OnJoinClubFailure));
}

void ClubManager::LeaveClub(const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Leaving club with Id = {1}", "CM/LeaveGroup", groupId);
  Run(ServerCall(session_._Client().LeaveGroup(session_._Session(), groupId), Raising(OnLeaveClubSuccess, groupId),
                 OnLeaveClubFailure));
}

void ClubManager::RemoveLastRequestAndCreateNewOne(const std::string& removeClubId, const std::string& newClubId) {
  Log("[{0}] : Leaving club with Id = {1} and joining club with Id = {2}", "CM/RemoveLastRequestAndCreateNewOne",
      removeClubId, newClubId);
  // Only the club to leave is resolved; newClubId is used as given. A failure of either step ends
  // in OnJoinClubFailure.
  Run(ServerCall(SwitchClub(ResolveClubId(removeClubId), newClubId), Raising(OnJoinClubSuccess, newClubId),
                 OnJoinClubFailure));
}

Task<> ClubManager::SwitchClub(std::string removeClubId, std::string newClubId) {
  // Tested before anything is left, so an empty target can't cost the player the old club.
  if (newClubId.empty()) throw std::invalid_argument("invalid club name");
  // With no club to leave, this is a plain join.
  if (!removeClubId.empty()) {
    co_await session_._Client().LeaveGroup(session_._Session(), removeClubId);
    // Raised here because the caller's handler reports only the join. The two calls are not one
    // transaction: if the join then fails, the player is in neither club and this event has
    // already gone out.
    OnLeaveClubSuccess.Raise({removeClubId});
  }
  co_await session_._Client().JoinGroup(session_._Session(), newClubId);
}

void ClubManager::AddUserToClub(const UserIds& userIds, const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Adding users to club with Id = {1}", "CM/AddUserToGroup", groupId);
  const Notice notice{Code::MEMBER_REQUEST_ACCEPTED, "Request Approved",
                      "Your request to join " + MyClubName() + " has been approved"};
  ChangeMembers(session_._Client().AddGroupUsers(session_._Session(), groupId, userIds), groupId, userIds, notice,
                OnAddUserToClubSuccess, OnAddUserToClubFailure);
}

void ClubManager::KickUserFromClub(const UserIds& userIds, const std::string& clubId, bool isKicked) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Kicking users from club with Id = {1}", "CM/KickUserFromGroup", groupId);
  // The same server call removes a member and turns down a join request; isKicked only chooses
  // which notice the users get.
  const Notice notice =
      isKicked ? Notice{Code::KICKED_FROM_CLUB, "Player Kicked", "You have been kicked from the " + MyClubName()}
               : Notice{Code::MEMBER_REQUEST_REJECTED, "Request Rejected",
                        "Your request to join " + MyClubName() + " has been rejected"};
  ChangeMembers(session_._Client().KickGroupUsers(session_._Session(), groupId, userIds), groupId, userIds, notice,
                OnKickUserFromClubSuccess, OnKickUserFromClubFailure);
}

void ClubManager::PromoteUserInClub(const UserIds& userIds, const std::string& promotedTo, const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Promoting users in club with Id = {1}", "CM/PromoteUserInGroup", groupId);
  // promotedTo is used only in this text. The server call names no rank, so the caller must pass
  // the one that the promotion leads to.
  const Notice notice{Code::USER_PROMOTED_TO_MEMBER, "Rank Promoted", "You have been promoted to " + promotedTo};
  ChangeMembers(session_._Client().PromoteGroupUsers(session_._Session(), groupId, userIds), groupId, userIds, notice,
                OnPromoteUserInClubSuccess, OnPromoteUserInClubFailure);
}

void ClubManager::DemoteUserInClub(const UserIds& userIds, const std::string& demotedTo, const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Demoting users in club with Id = {1}", "CM/DemoteUserInGroup", groupId);
  const Notice notice{Code::USER_DEMOTED_TO_MEMBER, "Rank Demoted", "You have been demoted to " + demotedTo};
  // Both server calls of a demotion run inside one task, so ChangeMembers reports a single success
  // or failure for the pair.
  ChangeMembers(RemoveAndAddAgain(groupId, userIds), groupId, userIds, notice, OnDemoteUserInClubSuccess,
                OnDemoteUserInClubFailure);
}

// The server has no call that lowers a rank, but whoever is added starts as a plain member.
Task<> ClubManager::RemoveAndAddAgain(std::string groupId, UserIds userIds) {
  constexpr auto tag = "CM/DemoteUserInGroup";
  Log("[{0}] : Kicking users from club", tag);
  // If the kick fails, the exception ends the coroutine here and no re-adding is tried.
  co_await session_._Client().KickGroupUsers(session_._Session(), groupId, userIds);
  Log("[{0}] : Re-adding users to club", tag);
  // Until this succeeds they are out of the club, and a dropped line or a club that a joiner has just filled may let
  // them back in a moment later.
  for (int tries = 1;; ++tries) {
    try {
      co_await session_._Client().AddGroupUsers(session_._Session(), groupId, userIds);
      co_return;
    } catch (...) {
      // Counting starts at 1, so a limit of 3 would mean three attempts with two waits between
      // them. The last failure is nested inside MembersLeftOut, which is built from the ids of
      // those now outside the club; this works only within the handler, where the failure is still
      // the current exception.
      if (tries == kReAddTries) std::throw_with_nested(MembersLeftOut(userIds));
      LogWarning("[{0}] : Could not re-add users to club, trying again. Reason : {1}", tag, Error::Current().Message());
    }
    // The wait stands after the handler because C++ allows no co_await inside a catch block.
    co_await Seconds(kReAddRetrySeconds);
  }
}

void ClubManager::ChangeMembers(Task<> call, const std::string& groupId, const UserIds& userIds, const Notice& notice,
                                Event<ClubsEventArgs>& success, Event<ClientErrorEventArgs>& failure) {
  // `success` is held by reference and must outlive the call, while the id, the users and the
  // notice are copied for the later reply.
  const auto report = [this, groupId, userIds, notice, &success] {
    if (!success.HasSubscribers()) return;
    success.Raise({groupId});
    // myClub is read when the reply arrives, so a player who has no club by then sends no notice.
    if (myClub) SendNotice(userIds, notice);
  };
  Run(ServerCall(std::move(call), report, failure));
}

void ClubManager::InviteFriendToClub(const UserIds& friendsId) {
  if (friendsId.empty()) return LogWarning("Empty receivers list");
  // The invitation needs the club's id and name, so without a club nothing is sent.
  if (!myClub) return;
  const std::string& name = CustomGameManager::Instance().User().display_name;
  const InviteFriendToClubNotification invitation{
      .msg = name + " wants you to join " + MyClubName(), .cId = myClub->group.id, .sName = name};
  // Sent directly, without the success and failure events that the membership calls have.
  session_.rpcHandler.SendNotificationToUsers({.user_ids = friendsId,
                                               .content = ToJson(invitation),
                                               .subject = "Club Invitation",
                                               .code = Code::FRIEND_INVITED_TO_CLUB,
                                               .persistent = true});
}

void ClubManager::SendNotificationToClubMembers(const NotificationToClient& notif) {
  session_.rpcHandler.SendNotificationToUsers(notif);
}

}  // namespace velmora
