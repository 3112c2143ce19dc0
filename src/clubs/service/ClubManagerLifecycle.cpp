/*
 * Creates, edits, deletes and looks up clubs on the server. Each request is wrapped in ServerCall
 * with a success and a failure handler and started by Run, so callers get no return value and
 * learn the outcome from events. Creating and editing share the SendClubInfo coroutine, which uses
 * the socket; the other requests go through the client with the session. Deleting a club and
 * listing its members first resolve the club id and quietly do nothing when that gives an empty
 * one.
 */
#include "clubs/service/ClubManager.h"
#include "common/RPCConfig.h"
#include "common/ServerNotificationCode.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {

void ClubManager::CreateClub(const ClubInfoModel& clubInfo) {
  constexpr auto tag = "CM/CreateGroup";
  Log("[{0}] : Creating Club with name = {1}", tag, clubInfo.name);
  // Failure has a handler of its own here because the error is logged before it goes to the
  // subscribers.
  Run(ServerCall(SendClubInfo(tag, clubInfo), OnCreateClubSuccess, [this](const Error& error) {
    LogError("[{0}] : Create club Failed. Error Message = {1}, StackTrace : {2}", "CM/CreateGroup", error.Message(),
             error);
    OnCreateClubFailure.Raise({error});
  }));
}

void ClubManager::UpdateClubInfo(const ClubInfoModel& clubInfo) {
  constexpr auto tag = "CM/UpdateGroup";
  Log("[{0}] : Updating Club with name = {1}", tag, clubInfo.name);
  Run(ServerCall(SendClubInfo(tag, clubInfo), OnUpdateClubSuccess, OnUpdateClubFailure));
}

// One procedure creates and edits; the id tells them apart.
Task<CreateClubResponse> ClubManager::SendClubInfo(std::string tag, ClubInfoModel clubInfo) {
  // The parameters are copies because the coroutine outlives the call that started it: references
  // to the caller's arguments could dangle once the reply arrives.
  const link::RpcReply reply = co_await session_._Socket().Rpc(RPCConfig::CreateClub, ToJson(clubInfo));
  Log("[{0}] : {1} club. Response = {2}", tag, clubInfo.id.empty() ? "Created" : "Updated", reply.payload);
  const auto response = FromJson<CreateClubResponse>(reply.payload);
  const ClubMetadata& metadata = response.club.metadata;
  LogWarning(
      "[{0}] : Group ID = {1}, Metadata = Country : {2} MinHandsWon : {3} MinPlayerLevel : {4} "
      "BattleChipsWon : {5}",
      tag, response.club.id, metadata.country, metadata.min_hands_won, metadata.min_player_level, metadata.bc_won);
  co_return response;
}

void ClubManager::DeleteClub(const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;

  // The receivers and the text are gathered before the call starts, while the club's members and
  // name are still at hand. By the time the reply comes, that state may be gone.
  const UserData& me = CustomGameManager::Instance().User();
  UserIds others;
  for (const link::GroupUser& member : Members()) {
    // The player who deletes the club gets no notice of it.
    if (member.user.id != me.userid) others.push_back(member.user.id);
  }
  const Notice notice{ServerNotificationCode::CLUB_DELETED, "Club Deleted",
                      "Club Leader " + me.display_name + " has deleted the club " + MyClubName()};

  Log("[{0}] : Deleting Club with Id = {1}", "CM/DeleteGroup", groupId);
  const auto report = [this, groupId, others, notice] {
    // The notice depends on the event: with no subscriber, neither goes out.
    if (!OnDeleteClubSuccess.HasSubscribers()) return;
    SendNotice(others, notice);
    OnDeleteClubSuccess.Raise({groupId});
  };
  Run(ServerCall(session_._Client().DeleteGroup(session_._Session(), groupId), report, OnDeleteClubFailure));
}

void ClubManager::SearchClubsByName(const std::string& clubNameStart, int resultCount) {
  Log("[{0}] : Searching clubs with clubNameStart = {1}", "CM/SearchGroupsByName", clubNameStart);
  // The added % turns the text into a prefix pattern: "Ace" is sent as "Ace%".
  Run(ServerCall(session_._Client().ListGroups(session_._Session(), clubNameStart + "%", resultCount),
                 OnSearchClubsSuccess, OnSearchClubsFailure));
}

void ClubManager::ListUserClubs(const std::string& userId) {
  LogWarning("[{0}] : Listing clubs for user with Id = {1}", "CM/ListUserGroups", userId);
  // The handler keeps its own copy of userId, so that subscribers can tell whose clubs these are
  // when several listings are under way.
  const auto report = [this, userId](const link::UserGroupList& groups) {
    OnListUserClubsSuccess.Raise({userId, groups});
  };
  Run(ServerCall(session_._Client().ListUserGroups(session_._Session(), userId), report, OnListUserClubsFailure));
}

void ClubManager::ListClubMembers(const std::string& clubId) {
  const std::string groupId = ResolveClubId(clubId);
  if (groupId.empty()) return;
  Log("[{0}] : Listing members for club with Id = {1}", "CM/ListGroupMembers", groupId);
  // Subscribers get the resolved id that the server was asked about, not the argument as passed
  // in.
  const auto report = [this, groupId](const link::GroupUserList& members) {
    OnClubMembersFetchSuccess.Raise({groupId, members});
  };
  Run(ServerCall(session_._Client().ListGroupUsers(session_._Session(), groupId), report, OnClubMembersFetchFailure));
}

}  // namespace velmora
