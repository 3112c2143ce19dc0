#include "platform/link/Socket.h"

#include "platform/link/ReadReply.h"
#include "platform/link/SocketLine.h"

namespace velmora::link {

Socket::Socket(Transport& transport, Clock& clock, Endpoint endpoint)
    : transport_(transport), clock_(clock), endpoint_(std::move(endpoint)) {}

Socket::~Socket() = default;

Task<> Socket::Connect(Session session, bool appearOnline, Duration timeout) {
  if (line_ && line_->Serves(session.Token())) {
    co_await line_->Connected();
    co_return;
  }
  SocketLine::Listener listener{
      .onEvent = [this](const std::string& event, const Json& frame) { Dispatch(event, frame); },
      .onBadFrame = [this](const Error& error) { OnError.Raise(error); },
      .onDrop =
          [this, alive = std::weak_ptr(alive_)] {
            if (!alive.expired()) OnDisconnect.Raise();
          }};
  auto line = std::make_shared<SocketLine>(clock_, transport_.Open(endpoint_.SocketUrl()),
                                           HelloRequest{session.Token(), appearOnline}, timeout, std::move(listener));
  auto connected = line->Connected();
  if (const auto older = std::exchange(line_, std::move(line))) older->Close();
  co_await connected;
}

void Socket::Close() {
  if (const auto line = std::exchange(line_, nullptr)) line->Close();
}

bool Socket::IsConnected() const { return line_ && line_->IsConnected(); }

template <class Request>
auto Socket::Ask(const Request& request) {
  return ReadReply<typename Request::Reply>(SocketLine::Ask(line_, Request::kOperation, ToJsonValue(request)));
}

Task<RpcReply> Socket::Rpc(std::string id, std::string payload) {
  return Ask(RpcRequest{std::move(id), std::move(payload)});
}

Task<Match> Socket::JoinMatch(std::string matchId) { return Ask(JoinMatchRequest{std::move(matchId)}); }

void Socket::SendMatchState(std::string matchId, int64_t opcode, std::string body) {
  if (!line_) throw TransportError(kNotConnected);
  line_->Send(RequestFrame(std::nullopt, SendMatchStateRequest{std::move(matchId), opcode, std::move(body)}));
}

Task<Channel> Socket::JoinChannel(std::string target, ChannelType type, bool persistent, bool hidden) {
  return Ask(JoinChannelRequest{std::move(target), type, persistent, hidden});
}

Task<> Socket::LeaveChannel(std::string channelId) { return Ask(LeaveChannelRequest{std::move(channelId)}); }

Task<ChannelMessageAck> Socket::WriteChannelMessage(std::string channelId, std::string content) {
  return Ask(WriteChannelRequest{std::move(channelId), std::move(content)});
}

template <class Pushed>
std::optional<Pushed> Socket::Read(const Json& frame) const {
  try {
    return FromJsonValue<Pushed>(frame);
  } catch (const JsonError&) {
    OnError.Raise(Error::Current());
    return std::nullopt;
  }
}

// An event that this version does not know is passed over.
void Socket::Dispatch(const std::string& event, const Json& frame) {
  if (event == MatchState::kEvent) {
    if (const auto state = Read<MatchState>(frame)) OnMatchState.Raise(*state);
  } else if (event == MatchPresenceEvent::kEvent) {
    if (const auto change = Read<MatchPresenceEvent>(frame)) OnMatchPresence.Raise(*change);
  } else if (event == NotificationEvent::kEvent) {
    if (const auto pushed = Read<NotificationEvent>(frame)) OnNotification.Raise(pushed->notification);
  } else if (event == ChannelMessageEvent::kEvent) {
    if (const auto pushed = Read<ChannelMessageEvent>(frame)) OnChannelMessage.Raise(pushed->message);
  } else if (event == ChannelPresenceEvent::kEvent) {
    if (const auto change = Read<ChannelPresenceEvent>(frame)) OnChannelPresence.Raise(*change);
  } else if (event == StreamState::kEvent) {
    if (const auto state = Read<StreamState>(frame)) OnStreamState.Raise(*state);
  } else if (event == StreamPresenceEvent::kEvent) {
    if (const auto change = Read<StreamPresenceEvent>(frame)) OnStreamPresence.Raise(*change);
  }
}

}  // namespace velmora::link
