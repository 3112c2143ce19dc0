#pragma once

#include <string>
#include <vector>

#include "platform/link/Records.h"

/// The bodies of `POST /api/<operation>`. Each request names its operation and the type of its reply.
namespace velmora::link {

constexpr auto kApiPath = "/api/";
constexpr auto kServerKeyHeader = "X-Server-Key";
constexpr auto kHttpKeyHeader = "X-Http-Key";
constexpr auto kSessionHeader = "Authorization";
constexpr auto kSessionPrefix = "Bearer ";

/// The body that comes with any status but 200.
struct ErrorReply {
  std::string message;
  FIELDS(message)
};

struct AuthReply {
  std::string token;
  FIELDS(token)
};

struct AuthDeviceRequest {
  static constexpr auto kOperation = "auth.device";
  using Reply = AuthReply;
  std::string device_id;
  bool create = false;
  FIELDS(device_id, create)
};

struct AuthSocialRequest {
  static constexpr auto kOperation = "auth.social";
  using Reply = AuthReply;
  std::string token;
  bool create = false;
  bool import_friends = false;
  FIELDS(token, create, import_friends)
};

struct AuthGamesRequest {
  static constexpr auto kOperation = "auth.games";
  using Reply = AuthReply;
  std::string token;
  bool create = false;
  FIELDS(token, create)
};

struct Account {
  User user;
  FIELDS(user)
};

struct GetAccountRequest {
  static constexpr auto kOperation = "account.get";
  using Reply = Account;
  FIELDS()
};

struct UserList {
  std::vector<User> users;
  FIELDS(users)
};

struct GetUsersRequest {
  static constexpr auto kOperation = "users.get";
  using Reply = UserList;
  std::vector<std::string> ids;
  std::vector<std::string> usernames;
  FIELDS(ids, usernames)
};

struct FriendList {
  std::vector<Friend> friends;
  FIELDS(friends)
};

struct ListFriendsRequest {
  static constexpr auto kOperation = "friends.list";
  using Reply = FriendList;
  FIELDS()
};

struct AddFriendsRequest {
  static constexpr auto kOperation = "friends.add";
  using Reply = Empty;
  std::vector<std::string> ids;
  FIELDS(ids)
};

struct DeleteFriendsRequest {
  static constexpr auto kOperation = "friends.delete";
  using Reply = Empty;
  std::vector<std::string> ids;
  FIELDS(ids)
};

struct NotificationList {
  std::vector<Notification> notifications;
  std::string cursor;
  FIELDS(notifications, cursor)
};

struct ListNotificationsRequest {
  static constexpr auto kOperation = "notifications.list";
  using Reply = NotificationList;
  int limit = 0;
  FIELDS(limit)
};

struct LeaderboardRecordList {
  /// The top of the board.
  std::vector<LeaderboardRecord> records;
  /// Those of the owners that were asked for.
  std::vector<LeaderboardRecord> owner_records;
  FIELDS(records, owner_records)
};

struct ListLeaderboardRequest {
  static constexpr auto kOperation = "leaderboard.list";
  using Reply = LeaderboardRecordList;
  std::string leaderboard_id;
  std::vector<std::string> owner_ids;
  int limit = 0;
  FIELDS(leaderboard_id, owner_ids, limit)
};

struct GroupList {
  std::vector<Group> groups;
  FIELDS(groups)
};

struct ListGroupsRequest {
  static constexpr auto kOperation = "groups.list";
  using Reply = GroupList;
  /// A final % matches any ending.
  std::string name;
  int limit = 0;
  FIELDS(name, limit)
};

struct UserGroupList {
  std::vector<UserGroup> user_groups;
  FIELDS(user_groups)
};

struct ListUserGroupsRequest {
  static constexpr auto kOperation = "groups.of_user";
  using Reply = UserGroupList;
  std::string user_id;
  FIELDS(user_id)
};

struct GroupUserList {
  std::vector<GroupUser> group_users;
  FIELDS(group_users)
};

struct ListGroupUsersRequest {
  static constexpr auto kOperation = "groups.members";
  using Reply = GroupUserList;
  std::string group_id;
  FIELDS(group_id)
};

struct JoinGroupRequest {
  static constexpr auto kOperation = "groups.join";
  using Reply = Empty;
  std::string group_id;
  FIELDS(group_id)
};

struct LeaveGroupRequest {
  static constexpr auto kOperation = "groups.leave";
  using Reply = Empty;
  std::string group_id;
  FIELDS(group_id)
};

struct DeleteGroupRequest {
  static constexpr auto kOperation = "groups.delete";
  using Reply = Empty;
  std::string group_id;
  FIELDS(group_id)
};

struct AddGroupUsersRequest {
  static constexpr auto kOperation = "groups.add";
  using Reply = Empty;
  std::string group_id;
  std::vector<std::string> user_ids;
  FIELDS(group_id, user_ids)
};

struct KickGroupUsersRequest {
  static constexpr auto kOperation = "groups.kick";
  using Reply = Empty;
  std::string group_id;
  std::vector<std::string> user_ids;
  FIELDS(group_id, user_ids)
};

struct PromoteGroupUsersRequest {
  static constexpr auto kOperation = "groups.promote";
  using Reply = Empty;
  std::string group_id;
  std::vector<std::string> user_ids;
  FIELDS(group_id, user_ids)
};

struct ChannelMessageList {
  std::vector<ChannelMessage> messages;
  std::string cursor;
  FIELDS(messages, cursor)
};

struct ChannelHistoryRequest {
  static constexpr auto kOperation = "channel.history";
  using Reply = ChannelMessageList;
  std::string channel_id;
  int limit = 0;
  bool forward = false;
  std::string cursor;
  FIELDS(channel_id, limit, forward, cursor)
};

}  // namespace velmora::link
