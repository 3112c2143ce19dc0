/*
 * Runs one client's socket, from hello to close. A frame with an id is answered by exactly one
 * result or error, and what is pushed meanwhile follows it. Hello ties the session to an account,
 * and the session then tries to become that account's single line in the shared connections. Two
 * timers close it: one if hello is late, one if the client falls silent.
 */
#include "house/server/SocketSession.h"

#include "common/RPCConfig.h"
#include "common/StreamsCount.h"
#include "platform/engine/Log.h"
#include "platform/link/Frames.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {
namespace {

/// A second device may only learn that it is one.
Json AnswerSecondDevice(const std::string& operation, const Json& request) {
  const auto call = FromJsonValue<link::RpcRequest>(request);
  if (operation != link::RpcRequest::kOperation || call.rpc_id != RPCConfig::UpdateOnlineUsersStream) {
    throw Refusal("Already logged in from other device.");
  }
  return ToJsonValue(link::RpcReply{call.rpc_id, ToJson(StreamsCount{.session_already_connected = true})});
}

}  // namespace

SocketSession::SocketSession(Services& services, const Sessions& sessions, Wire wire)
    : services_(services),
      sessions_(sessions),
      wire_(std::move(wire)),
      heardAt_(services.clock.Elapsed()),
      helloDeadline_(services.clock.After(kHelloLimit, [this] {
        if (HasSaidHello()) return;
        JudgeOnceRead([this] {
          // Asked again because the hello may have been among the frames read since the deadline.
          if (!HasSaidHello()) Close();
        });
      })) {
  WatchSilence();
}

// The connections hold a plain pointer to this session, which would dangle if it stayed there.
SocketSession::~SocketSession() { ReleaseLine(); }

void SocketSession::Receive(std::string_view frame) {
  if (isClosed_) return;
  // Precedes parsing, so even a frame that cannot be read counts as a sign of life.
  RestartSilence();
  try {
    const Json request = link::ParseObject(frame);
    const auto head = FromJsonValue<link::FrameHead>(request);
    if (head.id) {
      Reply(*head.id, head.op.value_or(""), request);
    } else if (head.op == link::SendMatchStateRequest::kOperation) {
      Answer(*head.op, request);
    }
  } catch (...) {
    const Refusal refusal = Refusal::Current();
    Log("[{0}] : Dropped a frame : {1}", "SocketSession/Receive", refusal.what());
  }
}

void SocketSession::Hear() {
  if (!isClosed_) RestartSilence();
}

bool SocketSession::IsSeated() const {
  if (!HasSaidHello()) return false;
  const auto account = services_.accounts.Find(userId_);
  return account && services_.matches.IsPresent(account->lastMatchId, userId_);
}

void SocketSession::Push(const std::string& frame) {
  if (heldBack_) {
    heldBack_->push_back(frame);
  } else {
    wire_.send(frame);
  }
}

void SocketSession::Close() {
  // The flag is set first, so a second call, even one made from within this one, returns at once.
  if (std::exchange(isClosed_, true)) return;
  silence_.Reset();
  helloDeadline_.Reset();
  ReleaseLine();
  wire_.close();
}

void SocketSession::Reply(int64_t id, const std::string& operation, const Json& request) {
  // From here Push queues frames instead of sending them. If a request causes two pushes, the
  // client receives the result or error first, then the two in order.
  heldBack_.emplace();
  try {
    wire_.send(link::ResultFrame(id, Answer(operation, request)));
  } catch (...) {
    wire_.send(link::ErrorFrame(id, Refusal::Current().what()));
  }
  const auto pushed = std::exchange(heldBack_, std::nullopt);
  for (const std::string& frame : *pushed) wire_.send(frame);
}

Json SocketSession::Answer(const std::string& operation, const Json& request) {
  if (userId_.empty()) {
    if (operation != link::HelloRequest::kOperation) throw Refusal("Say hello first.");
    Greet(FromJsonValue<link::HelloRequest>(request).token);
    return Json::Object();
  }
  // Answered before the claim, so a second device can stay connected by pinging without taking the
  // line. Its other requests each try the claim again, and one succeeds once the first device is
  // gone.
  if (operation == link::PingRequest::kOperation) return Json::Object();
  if (!ClaimLine()) return AnswerSecondDevice(operation, request);
  return services_.socketOperations.Call(operation, sessions_.Recall(userId_), request);
}

void SocketSession::Greet(const std::string& token) {
  // If Verify throws, the id stays empty and the client may still say hello again.
  userId_ = sessions_.Verify(token).id;
  token_ = token;
  // The same device again: its old socket is dead, whether or not we have noticed.
  Connections::Line* old = services_.connections.Find(userId_);
  // Must come before the claim, since closing the old session frees the line. A line opened with a
  // different token is left alone.
  if (old && old->Token() == token) old->Close();
  ClaimLine();
}

bool SocketSession::ClaimLine() {
  if (!services_.connections.Find(userId_)) services_.connections.Add(userId_, *this);
  return services_.connections.Find(userId_) == this;
}

void SocketSession::ReleaseLine() {
  // A second device knows the same user id but does not hold the line, and must not remove the
  // first one's.
  if (services_.connections.Find(userId_) != this) return;
  Guarded("SocketSession/ReleaseLine", [&] { services_.connections.Remove(userId_); });
}

void SocketSession::RestartSilence() { heardAt_ = services_.clock.Elapsed(); }

void SocketSession::WatchSilence() {
  // Waits only for what is left of the limit. If the last frame came at 4 s, the timer set at 0 s
  // fires at 10 s, finds 6 s of silence and waits 4 s more.
  silence_ = services_.clock.After(heardAt_ + kSilenceLimit - services_.clock.Elapsed(), [this] {
    if (services_.clock.Elapsed() - heardAt_ < kSilenceLimit) return WatchSilence();
    // What is read meanwhile puts it off.
    JudgeOnceRead([this] {
      if (services_.clock.Elapsed() - heardAt_ >= kSilenceLimit) return Close();
      WatchSilence();
    });
  });
}

void SocketSession::JudgeOnceRead(const std::function<void()>& judge) {
  // The function is copied, as the callback may run after this method has returned.
  const auto unlessClosed = [this, judge] {
    if (!isClosed_) judge();
  };
  if (!wire_.onceRead || !wire_.onceRead(unlessClosed)) judge();
}

}  // namespace velmora::house
