#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Clock.h"

namespace velmora {

/// How `FakeServer` answers one kind of call. The latest instruction holds for all calls from then on, and also
/// answers those that are being held:
///
///     server.OnRpc("get_daily_bonus").Hold();
///     ...                                        // the call is made, and the screen waits
///     server.OnRpc("get_daily_bonus").Reply(R"({"error_code":0})");
class FakeAnswer {
 public:
  /// What the caller will get.
  struct Outcome {
    enum class Kind { Reply, Refusal, Break };
    Kind kind = Kind::Reply;
    std::string text;
    int status = 200;
  };
  using Deliver = std::function<void(const Outcome&, Duration delay)>;

  /// The payload of a procedure, the JSON reply of an operation or the body of a URL, byte for byte.
  FakeAnswer& Reply(std::string text = "{}") {
    return ReplyWith([text = std::move(text)](const std::string&) { return text; });
  }

  /// A reply made from the procedure's payload, or from the JSON of the operation's request.
  FakeAnswer& ReplyWith(std::function<std::string(const std::string& request)> reply) {
    return Become([reply = std::move(reply)](const std::string& request) { return Outcome{.text = reply(request)}; });
  }

  /// An `ApiError` over HTTP, a `SocketError` over the socket.
  FakeAnswer& Fail(std::string message, int status = 400) {
    return Always({.kind = Outcome::Kind::Refusal, .text = std::move(message), .status = status});
  }

  /// A `TransportError`; over the socket the whole connection drops.
  FakeAnswer& Break(std::string reason = "Connection closed") {
    return Always({.kind = Outcome::Kind::Break, .text = std::move(reason)});
  }

  /// No answer until the next instruction, or ever.
  FakeAnswer& Hold() { return Become(nullptr); }

  /// How long answers take: `After(3s).Reply(...)`.
  FakeAnswer& After(Duration delay) {
    delay_ = delay;
    return *this;
  }

  void Take(std::string request, Deliver deliver) {
    calls_.emplace_back(std::move(request), std::move(deliver));
    AnswerCalls();
  }

 private:
  using Script = std::function<Outcome(const std::string& request)>;

  FakeAnswer& Always(Outcome outcome) {
    return Become([outcome = std::move(outcome)](const std::string&) { return outcome; });
  }

  FakeAnswer& Become(Script script) {
    script_ = std::move(script);
    AnswerCalls();
    return *this;
  }

  void AnswerCalls() {
    if (!script_) return;
    for (const auto& [request, deliver] : std::exchange(calls_, {})) deliver(script_(request), delay_);
  }

  Script script_;
  Duration delay_{};
  std::deque<std::pair<std::string, Deliver>> calls_;
};

}  // namespace velmora
