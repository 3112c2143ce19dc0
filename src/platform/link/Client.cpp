#include "platform/link/Client.h"

#include <fmt/core.h>

#include "platform/link/Frames.h"
#include "platform/link/ReadReply.h"
#include "platform/link/WithTimeout.h"

namespace velmora::link {
namespace {

constexpr int kStatusOk = 200;

/// A proxy in between refuses in words of its own, so the body need not be the server's.
ApiError RefusalIn(const HttpReply& reply) {
  const auto refusal = TryFromJson<ErrorReply>(reply.body);
  if (refusal && !refusal->message.empty()) return {reply.status, refusal->message};
  return {reply.status, fmt::format("The server answered with status {}.", reply.status)};
}

Task<Json> Exchange(Transport& transport, HttpRequest request) {
  const HttpReply reply = co_await transport.Fetch(std::move(request));
  if (reply.status != kStatusOk) throw RefusalIn(reply);
  co_return ParseObject(reply.body);
}

Task<Session> SessionFrom(Task<AuthReply> signIn) {
  auto session = Session::Restore((co_await signIn).token);
  if (!session) throw JsonError("The reply holds no session token.");
  co_return std::move(*session);
}

}  // namespace

Client::Client(Transport& transport, Clock& clock, Endpoint endpoint)
    : transport_(transport), clock_(clock), endpoint_(std::move(endpoint)) {}

// No member is a coroutine: each takes all that its task needs before it returns.
template <class Request>
auto Client::Post(const char* header, const std::string& credential, const Request& request) const {
  HttpRequest post{.method = "POST",
                   .url = endpoint_.HttpUrl(std::string(kApiPath) + Request::kOperation),
                   .headers = {{"Content-Type", "application/json"}, {header, credential}},
                   .body = ToJson(request)};
  return ReadReply<typename Request::Reply>(WithTimeout(clock_, timeout_, Exchange(transport_, std::move(post))));
}

template <class Request>
auto Client::Post(const Session& session, const Request& request) const {
  return Post(kSessionHeader, kSessionPrefix + session.Token(), request);
}

Task<Session> Client::AuthenticateDevice(std::string deviceId, bool create) const {
  return SessionFrom(Post(kServerKeyHeader, endpoint_.serverKey, AuthDeviceRequest{std::move(deviceId), create}));
}

Task<Session> Client::AuthenticateSocial(std::string token, bool create, bool importFriends) const {
  return SessionFrom(
      Post(kServerKeyHeader, endpoint_.serverKey, AuthSocialRequest{std::move(token), create, importFriends}));
}

Task<Session> Client::AuthenticateGames(std::string token, bool create) const {
  return SessionFrom(Post(kServerKeyHeader, endpoint_.serverKey, AuthGamesRequest{std::move(token), create}));
}

Task<RpcReply> Client::Rpc(const Session& session, std::string id, std::string payload) const {
  return Post(session, RpcRequest{std::move(id), std::move(payload)});
}

Task<RpcReply> Client::RpcWithHttpKey(const std::string& httpKey, std::string id, std::string payload) const {
  return Post(kHttpKeyHeader, httpKey, RpcRequest{std::move(id), std::move(payload)});
}

Task<Account> Client::GetAccount(const Session& session) const { return Post(session, GetAccountRequest{}); }

Task<UserList> Client::GetUsers(const Session& session, std::vector<std::string> ids,
                                std::vector<std::string> usernames) const {
  return Post(session, GetUsersRequest{std::move(ids), std::move(usernames)});
}

Task<FriendList> Client::ListFriends(const Session& session) const { return Post(session, ListFriendsRequest{}); }

Task<> Client::AddFriends(const Session& session, std::vector<std::string> ids) const {
  return Post(session, AddFriendsRequest{std::move(ids)});
}

Task<> Client::DeleteFriends(const Session& session, std::vector<std::string> ids) const {
  return Post(session, DeleteFriendsRequest{std::move(ids)});
}

Task<NotificationList> Client::ListNotifications(const Session& session, int limit) const {
  return Post(session, ListNotificationsRequest{limit});
}

Task<LeaderboardRecordList> Client::ListLeaderboardRecords(const Session& session, std::string leaderboardId,
                                                           std::vector<std::string> ownerIds, int limit) const {
  return Post(session, ListLeaderboardRequest{std::move(leaderboardId), std::move(ownerIds), limit});
}

Task<GroupList> Client::ListGroups(const Session& session, std::string name, int limit) const {
  return Post(session, ListGroupsRequest{std::move(name), limit});
}

Task<UserGroupList> Client::ListUserGroups(const Session& session, std::string userId) const {
  return Post(session, ListUserGroupsRequest{std::move(userId)});
}

Task<GroupUserList> Client::ListGroupUsers(const Session& session, std::string groupId) const {
  return Post(session, ListGroupUsersRequest{std::move(groupId)});
}

Task<> Client::JoinGroup(const Session& session, std::string groupId) const {
  return Post(session, JoinGroupRequest{std::move(groupId)});
}

Task<> Client::LeaveGroup(const Session& session, std::string groupId) const {
  return Post(session, LeaveGroupRequest{std::move(groupId)});
}

Task<> Client::DeleteGroup(const Session& session, std::string groupId) const {
  return Post(session, DeleteGroupRequest{std::move(groupId)});
}

Task<> Client::AddGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const {
  return Post(session, AddGroupUsersRequest{std::move(groupId), std::move(userIds)});
}

Task<> Client::KickGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const {
  return Post(session, KickGroupUsersRequest{std::move(groupId), std::move(userIds)});
}

Task<> Client::PromoteGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const {
  return Post(session, PromoteGroupUsersRequest{std::move(groupId), std::move(userIds)});
}

Task<ChannelMessageList> Client::ListChannelMessages(const Session& session, std::string channelId, int limit,
                                                     bool forward, std::string cursor) const {
  return Post(session, ChannelHistoryRequest{std::move(channelId), limit, forward, std::move(cursor)});
}

}  // namespace velmora::link
