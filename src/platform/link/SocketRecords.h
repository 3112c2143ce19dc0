/*
 * Plain records that carry data between the typed calls of Socket and its JSON frames. A request's
 * kOperation and Reply tie what is sent to what the answer is read as, and a pushed record's
 * kEvent tells which frames it is read from. FIELDS names the members that each record exchanges.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/link/Records.h"

/// What the socket's frames hold (Frames.h wraps them). Each request names its operation and the type of its result,
/// and each pushed record its event.
namespace velmora::link {

constexpr auto kSocketPath = "/socket";

/// Always the first request; connecting ends with its reply.
struct HelloRequest {
  static constexpr auto kOperation = "hello";
  using Reply = Empty;
  // SocketLine::Serves compares it, so it also tells which session a line belongs to.
  std::string token;
  bool appear_online = false;
  FIELDS(token, appear_online)
};

// Carries nothing, because only the arrival of the reply counts: SocketLine restarts its limit of
// silence on any frame and keeps no pending entry for a ping's id.
struct PingRequest {
  static constexpr auto kOperation = "ping";
  using Reply = Empty;
  FIELDS()
};

struct Match {
  std::string match_id;
  std::string label;
  bool authoritative = false;
  int size = 0;
  std::vector<Presence> presences;
  FIELDS(match_id, label, authoritative, size, presences)
};

struct JoinMatchRequest {
  static constexpr auto kOperation = "match.join";
  using Reply = Match;
  /// An id, or a battle's JSON text.
  std::string match_id;
  FIELDS(match_id)
};

/// Has no id and gets no reply.
struct SendMatchStateRequest {
  // There is no Reply type here, unlike in the requests that wait for an answer.
  static constexpr auto kOperation = "match.send";
  std::string match_id;
  int64_t opcode = 0;
  std::string body;
  FIELDS(match_id, opcode, body)
};

// The value is written out because a lone enumerator would otherwise be 0.
enum class ChannelType { Group = 3 };

// Joining names a target and yields this id, which is what leaving the channel and writing to it
// ask for.
struct Channel {
  std::string channel_id;
  FIELDS(channel_id)
};

struct JoinChannelRequest {
  static constexpr auto kOperation = "channel.join";
  using Reply = Channel;
  std::string target;
  ChannelType type = ChannelType::Group;
  bool persistent = false;
  bool hidden = false;
  FIELDS(target, type, persistent, hidden)
};

struct LeaveChannelRequest {
  static constexpr auto kOperation = "channel.leave";
  using Reply = Empty;
  std::string channel_id;
  FIELDS(channel_id)
};

struct ChannelMessageAck {
  std::string message_id;
  FIELDS(message_id)
};

struct WriteChannelRequest {
  static constexpr auto kOperation = "channel.write";
  using Reply = ChannelMessageAck;
  std::string channel_id;
  std::string content;
  FIELDS(channel_id, content)
};

struct MatchState {
  static constexpr auto kEvent = "match.state";
  std::string match_id;
  int64_t opcode = 0;
  std::string body;
  // Empty when the frame names no sender, so check it before use.
  std::optional<Presence> sender;
  FIELDS(match_id, opcode, body, sender)
};

struct MatchPresenceEvent {
  static constexpr auto kEvent = "match.presence";
  std::string match_id;
  std::vector<Presence> joins;
  std::vector<Presence> leaves;
  FIELDS(match_id, joins, leaves)
};

// Only a wrapper for reading the frame, where the record sits one level down;
// Socket::OnNotification hands out the inner Notification. ChannelMessageEvent is built the same
// way.
struct NotificationEvent {
  static constexpr auto kEvent = "notification";
  Notification notification;
  FIELDS(notification)
};

struct ChannelMessageEvent {
  static constexpr auto kEvent = "channel.message";
  ChannelMessage message;
  FIELDS(message)
};

struct ChannelPresenceEvent {
  static constexpr auto kEvent = "channel.presence";
  std::string channel_id;
  std::vector<Presence> joins;
  std::vector<Presence> leaves;
  FIELDS(channel_id, joins, leaves)
};

struct StreamState {
  static constexpr auto kEvent = "stream.state";
  Stream stream;
  std::string state;
  FIELDS(stream, state)
};

struct StreamPresenceEvent {
  static constexpr auto kEvent = "stream.presence";
  Stream stream;
  std::vector<Presence> joins;
  std::vector<Presence> leaves;
  FIELDS(stream, joins, leaves)
};

}  // namespace velmora::link
