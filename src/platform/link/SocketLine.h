#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Promise.h"
#include "platform/link/Frames.h"
#include "platform/link/SocketRecords.h"
#include "platform/link/Transport.h"

namespace velmora::link {

/// One connection of a `Socket`, from its hello to its end: matches replies to requests and keeps the heartbeat.
/// Tasks hold it weakly, so it dies with the socket; those still waiting then run into their time-out.
class SocketLine : public std::enable_shared_from_this<SocketLine> {
 public:
  struct Listener {
    std::function<void(const std::string& event, const Json& frame)> onEvent;
    std::function<void(const Error&)> onBadFrame;
    std::function<void()> onDrop;
  };

  SocketLine(Clock& clock, std::unique_ptr<Connection> connection, HelloRequest hello, Duration connectTimeout,
             Listener listener);

  bool IsConnected() const { return state_ == State::Connected; }
  /// Connected, or on its way there, with this token.
  bool Serves(const std::string& token) const { return state_ != State::Ended && hello_.token == token; }
  /// Ends with the reply to the hello.
  Task<> Connected() const;

  /// The result of a request. `line` may be gone.
  static Task<Json> Ask(std::weak_ptr<SocketLine> line, std::string operation, Json fields);
  /// Throws `TransportError` unless connected.
  void Send(const std::string& frame);

  /// Ends the line and tells the listener nothing.
  void Close();

 private:
  enum class State { Connecting, Connected, Ended };

  void Receive(const std::string& text);
  void Answer(int64_t id, const FrameHead& reply);
  void BeginHeartbeat();
  void WatchForSilence();
  void Break(const Error& reason);
  void End(const Error& connectError);

  Clock& clock_;
  std::unique_ptr<Connection> connection_;
  HelloRequest hello_;
  Listener listener_;

  State state_ = State::Connecting;
  Promise<> connected_;
  int64_t lastId_;
  std::map<int64_t, Promise<Json>> pending_;

  Subscription opened_;
  Subscription received_;
  Subscription closed_;
  /// While connecting the attempt's time-out, afterwards the limit of silence.
  Subscription deadline_;
  Subscription pings_;
};

}  // namespace velmora::link
