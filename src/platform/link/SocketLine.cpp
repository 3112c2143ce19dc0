/*
 * Runs one connection through three states: connecting, connected and ended. The hello goes out
 * once the connection opens, and its reply settles the connect task and starts the heartbeat. From
 * then on replies find their request by id, while events go to the listener. Close and Break both
 * finish in End, which fails whatever still waits; Break also reports the drop if the line had
 * been connected.
 */
#include "platform/link/SocketLine.h"

#include <QScopeGuard>

#include "platform/engine/Log.h"
#include "platform/link/WithTimeout.h"

namespace velmora::link {
namespace {

constexpr int64_t kHelloId = 1;
// Two pings, at 2 s and 4 s, fit into the 5 s of silence that are allowed, so one lost reply need
// not end the line.
constexpr Duration kPingPeriod = 2s;
/// Short enough for a player on a dead line to be back before the turn runs out.
constexpr Duration kLongestSilence = 5s;
constexpr Duration kRequestTimeout = 10s;

Error NotConnected() { return Error::Of(TransportError(kNotConnected)); }

Task<> Await(Promise<> promise) { co_await promise.Result(); }

}  // namespace

SocketLine::SocketLine(Clock& clock, std::unique_ptr<Connection> connection, HelloRequest hello,
                       Duration connectTimeout, Listener listener)
    : clock_(clock),
      connection_(std::move(connection)),
      hello_(std::move(hello)),
      listener_(std::move(listener)),
      lastId_(kHelloId) {
  // Goes straight through the connection, because Send throws while the state is still Connecting.
  opened_ = connection_->OnOpened.Subscribe([this] { connection_->Send(RequestFrame(kHelloId, hello_)); });
  received_ =
      connection_->OnText.Subscribe([this](const std::string& text) { Guarded("Socket", [&] { Receive(text); }); });
  closed_ =
      connection_->OnClosed.Subscribe([this](const std::string& reason) { Break(Error::Of(TransportError(reason))); });
  deadline_ = clock_.After(connectTimeout, [this] { Break(Error::Of(TimeoutError())); });
}

Task<> SocketLine::Connected() const { return Await(connected_); }

Task<Json> SocketLine::Ask(std::weak_ptr<SocketLine> line, std::string operation, Json fields) {
  auto self = line.lock();
  if (!self) NotConnected().Throw();
  const int64_t id = ++self->lastId_;
  self->Send(WriteFrame({.id = id, .op = std::move(operation)}, fields));

  auto result = WithTimeout(self->clock_, kRequestTimeout, self->pending_[id].Result());
  // Runs after a reply, a time-out or the destruction of this task, so a reply that comes later
  // finds no entry.
  const auto forget = qScopeGuard([&] {
    if (const auto survivor = line.lock()) survivor->pending_.erase(id);
  });
  // Waiting with a strong reference would keep the line alive after its socket is gone.
  self.reset();
  co_return co_await result;
}

void SocketLine::Send(const std::string& frame) {
  if (!IsConnected()) NotConnected().Throw();
  // The server would drop the whole connection for it.
  if (frame.size() > kMaxMessageBytes) throw TransportError("The message is too large.");
  connection_->Send(frame);
}

void SocketLine::Close() { End(NotConnected()); }

void SocketLine::Receive(const std::string& text) {
  // Any text counts as a sign of life, even an unreadable one. Before the hello is answered it
  // does not extend the connect time-out.
  if (IsConnected()) WatchForSilence();

  Json frame;
  FrameHead head;
  try {
    frame = ParseObject(text);
    head = FromJsonValue<FrameHead>(frame);
  } catch (const JsonError&) {
    return listener_.onBadFrame(Error::Current());
  }

  // Whoever is called from here may close, replace or destroy the socket.
  const auto keepAlive = shared_from_this();
  if (head.event) {
    listener_.onEvent(*head.event, frame);
  } else if (head.id) {
    Answer(*head.id, head);
  }
}

void SocketLine::Answer(int64_t id, const FrameHead& reply) {
  const Error refusal = reply.error ? Error::Of(SocketError(*reply.error)) : Error();
  if (state_ == State::Connecting && id == kHelloId) {
    if (refusal) return End(refusal);
    // State and heartbeat come first: resolving resumes the waiter, who may send or close at once,
    // and a heartbeat begun after a close would run on an ended line.
    state_ = State::Connected;
    BeginHeartbeat();
    connected_.Resolve();
  } else if (const auto request = pending_.extract(id)) {  // Nobody waits for a ping's reply, or for a late one.
    refusal ? request.mapped().Reject(refusal) : request.mapped().Resolve(reply.result);
  }
}

void SocketLine::BeginHeartbeat() {
  pings_ = clock_.Every(kPingPeriod, [this] { connection_->Send(RequestFrame(++lastId_, PingRequest{})); });
  WatchForSilence();
}

void SocketLine::WatchForSilence() {
  deadline_ = clock_.After(kLongestSilence, [this] { Break(Error::Of(TimeoutError())); });
}

void SocketLine::Break(const Error& reason) {
  // State and callback are both taken beforehand, since End changes the state and may resume a
  // task that destroys this line and its listener.
  const bool wasConnected = IsConnected();
  const auto onDrop = listener_.onDrop;
  End(reason);
  if (wasConnected) Guarded("Socket", onDrop);
}

void SocketLine::End(const Error& connectError) {
  state_ = State::Ended;
  for (Subscription* each : {&opened_, &received_, &closed_, &deadline_, &pings_}) each->Reset();
  connection_.reset();

  // Copies, because a task that resumes below may destroy this line.
  const auto pending = std::exchange(pending_, {});
  Promise<>(connected_).Reject(connectError);
  for (const auto& [id, request] : pending) request.Reject(NotConnected());
}

}  // namespace velmora::link
