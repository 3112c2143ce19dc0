#pragma once

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"
#include "platform/link/Endpoint.h"
#include "platform/link/HttpRecords.h"
#include "platform/link/Session.h"
#include "platform/link/Transport.h"

namespace velmora::link {

/// The game server's HTTP operations. A task fails with one of Errors.h, and needs only the transport and the clock
/// to outlive it: neither the client nor the arguments.
class Client {
 public:
  Client(Transport& transport, Clock& clock, Endpoint endpoint);

  void SetTimeout(Duration timeout) { timeout_ = timeout; }

  Task<Session> AuthenticateDevice(std::string deviceId, bool create) const;
  Task<Session> AuthenticateSocial(std::string token, bool create, bool importFriends) const;
  Task<Session> AuthenticateGames(std::string token, bool create) const;

  Task<RpcReply> Rpc(const Session& session, std::string id, std::string payload) const;
  /// A procedure that can be called before anybody has signed in.
  Task<RpcReply> RpcWithHttpKey(const std::string& httpKey, std::string id, std::string payload = {}) const;

  Task<Account> GetAccount(const Session& session) const;
  Task<UserList> GetUsers(const Session& session, std::vector<std::string> ids,
                          std::vector<std::string> usernames = {}) const;

  Task<FriendList> ListFriends(const Session& session) const;
  Task<> AddFriends(const Session& session, std::vector<std::string> ids) const;
  Task<> DeleteFriends(const Session& session, std::vector<std::string> ids) const;

  Task<NotificationList> ListNotifications(const Session& session, int limit) const;
  Task<LeaderboardRecordList> ListLeaderboardRecords(const Session& session, std::string leaderboardId,
                                                     std::vector<std::string> ownerIds, int limit) const;

  /// A final % in `name` matches any ending.
  Task<GroupList> ListGroups(const Session& session, std::string name, int limit) const;
  Task<UserGroupList> ListUserGroups(const Session& session, std::string userId) const;
  Task<GroupUserList> ListGroupUsers(const Session& session, std::string groupId) const;
  Task<> JoinGroup(const Session& session, std::string groupId) const;
  Task<> LeaveGroup(const Session& session, std::string groupId) const;
  Task<> DeleteGroup(const Session& session, std::string groupId) const;
  Task<> AddGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const;
  Task<> KickGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const;
  Task<> PromoteGroupUsers(const Session& session, std::string groupId, std::vector<std::string> userIds) const;

  Task<ChannelMessageList> ListChannelMessages(const Session& session, std::string channelId, int limit, bool forward,
                                               std::string cursor = {}) const;

 private:
  template <class Request>
  auto Post(const char* header, const std::string& credential, const Request& request) const;
  template <class Request>
  auto Post(const Session& session, const Request& request) const;

  Transport& transport_;
  Clock& clock_;
  Endpoint endpoint_;
  Duration timeout_ = 10s;
};

}  // namespace velmora::link
