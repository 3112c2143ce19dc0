#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Error.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/link/Endpoint.h"
#include "platform/link/Session.h"
#include "platform/link/SocketRecords.h"
#include "platform/link/Transport.h"

namespace velmora::link {

class SocketLine;

/// The realtime socket, which lasts through any number of connections and never reconnects by itself.
///
/// Frames are handled one at a time: whoever awaits a reply resumes before the next frame is looked at. An error
/// thrown by a subscriber is logged and costs only that frame. A request fails with one of Errors.h.
class Socket {
 public:
  Socket(Transport& transport, Clock& clock, Endpoint endpoint);
  ~Socket();

  /// Joins the attempt that is running for this session, or ends at once if it is connected already. A connection of
  /// another session is closed first. A failed attempt raises no `OnDisconnect`.
  Task<> Connect(Session session, bool appearOnline = false, Duration timeout = 5s);
  /// Fails whatever is pending, without `OnDisconnect`.
  void Close();
  bool IsConnected() const;

  Task<RpcReply> Rpc(std::string id, std::string payload);

  /// `matchId` is an id, or a battle's JSON text.
  Task<Match> JoinMatch(std::string matchId);
  /// Gets no reply. Throws `TransportError` at once when not connected.
  void SendMatchState(std::string matchId, int64_t opcode, std::string body);

  Task<Channel> JoinChannel(std::string target, ChannelType type, bool persistent, bool hidden);
  Task<> LeaveChannel(std::string channelId);
  Task<ChannelMessageAck> WriteChannelMessage(std::string channelId, std::string content);

  /// A connection broke or fell silent. Raised once, after its pending requests have failed.
  Event<> OnDisconnect;
  /// A frame could not be read; the connection goes on.
  Event<Error> OnError;
  Event<Notification> OnNotification;
  Event<StreamState> OnStreamState;
  Event<StreamPresenceEvent> OnStreamPresence;
  Event<ChannelMessage> OnChannelMessage;
  Event<ChannelPresenceEvent> OnChannelPresence;
  Event<MatchState> OnMatchState;
  Event<MatchPresenceEvent> OnMatchPresence;

 private:
  template <class Request>
  auto Ask(const Request& request);
  template <class Pushed>
  std::optional<Pushed> Read(const Json& frame) const;
  void Dispatch(const std::string& event, const Json& frame);

  Transport& transport_;
  Clock& clock_;
  Endpoint endpoint_;
  /// The latest connection, whatever has become of it.
  std::shared_ptr<SocketLine> line_;
  /// Lets a line that reports its drop see whether the socket is still there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace velmora::link
