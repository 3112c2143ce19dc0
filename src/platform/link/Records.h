#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Record.h"

/// What the server keeps and both the HTTP operations and the socket carry. Metadata and contents are the game's own
/// texts, which the link never looks into. Fields named `*_time` are ISO 8601 in UTC.
namespace velmora::link {

/// A request or reply that says nothing.
struct Empty {
  FIELDS()
};

struct User {
  std::string id;
  std::string username;
  std::string display_name;
  std::string avatar_url;
  std::string lang_tag;
  std::string location;
  std::string timezone;
  std::string metadata;
  std::string social_id;
  bool online = false;
  std::string create_time;
  std::string update_time;
  FIELDS(id, username, display_name, avatar_url, lang_tag, location, timezone, metadata, social_id, online, create_time,
         update_time)
};

struct Friend {
  User user;
  int state = 0;
  FIELDS(user, state)
};

struct Group {
  std::string id;
  std::string name;
  std::string description;
  std::string avatar_url;
  std::string lang_tag;
  bool open = false;
  /// The number of members.
  int edge_count = 0;
  int max_count = 0;
  std::string metadata;
  FIELDS(id, name, description, avatar_url, lang_tag, open, edge_count, max_count, metadata)
};

/// One of a user's groups, with the user's rank in it.
struct UserGroup {
  Group group;
  int state = 0;
  FIELDS(group, state)
};

/// One of a group's users, with that user's rank.
struct GroupUser {
  User user;
  int state = 0;
  FIELDS(user, state)
};

struct Notification {
  std::string id;
  int code = 0;
  std::string subject;
  std::string content;
  std::string create_time;
  FIELDS(id, code, subject, content, create_time)
};

/// Score and rank are decimal texts.
struct LeaderboardRecord {
  std::string owner_id;
  std::string username;
  std::string score;
  std::string rank;
  int submissions = 0;
  std::string metadata;
  FIELDS(owner_id, username, score, rank, submissions, metadata)
};

struct ChannelMessage {
  std::string channel_id;
  std::string message_id;
  int code = 0;
  std::string sender_id;
  std::string content;
  FIELDS(channel_id, message_id, code, sender_id, content)
};

struct Presence {
  std::string user_id;
  std::string username;
  std::string status;
  FIELDS(user_id, username, status)
};

struct Stream {
  int mode = 0;
  std::string label;
  FIELDS(mode, label)
};

struct RpcReply {
  std::string rpc_id;
  std::string payload;
  FIELDS(rpc_id, payload)
};

/// A procedure call, the same over HTTP and over the socket.
struct RpcRequest {
  static constexpr auto kOperation = "rpc";
  using Reply = RpcReply;
  std::string rpc_id;
  std::string payload;
  FIELDS(rpc_id, payload)
};

}  // namespace velmora::link
