#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "house/accounts/Sessions.h"

namespace velmora::house {

/// One client's socket, as frames in and frames out.
class SocketSession final : public Connections::Line {
 public:
  static constexpr Duration kSilenceLimit = 10s;
  /// For hello, from the opening of the socket. A client says it as soon as its socket is open, and one that has not
  /// by then holds a place in the house for nothing, however it pings.
  static constexpr Duration kHelloLimit = 5s;

  /// None may call back into the session, or destroy it, before it returns.
  struct Wire {
    std::function<void(const std::string& frame)> send;
    std::function<void()> close;
    /// Calls back once all that has come from the client by now has been read and heard, and says whether it will:
    /// it will not if nothing had come that was still to be read. A limit that falls due is judged by what had come
    /// by then, however late the house reads it.
    std::function<bool(std::function<void()> then)> onceRead;
  };

  SocketSession(Services& services, const Sessions& sessions, Wire wire);
  ~SocketSession() override;

  /// Never throws.
  void Receive(std::string_view frame);
  /// Any frame from the client, a ping too, shows that it is still there.
  void Hear();
  /// The client has said hello, and was recognised.
  bool HasSaidHello() const { return !userId_.empty(); }
  /// Its player sits at a table. This reads the account.
  bool IsSeated() const;

  void Push(const std::string& frame) override;
  const std::string& Token() const override { return token_; }
  void Close() override;

 private:
  void Reply(int64_t id, const std::string& operation, const Json& request);
  Json Answer(const std::string& operation, const Json& request);
  void Greet(const std::string& token);
  /// Makes this the account's line, unless another device has it.
  bool ClaimLine();
  void ReleaseLine();
  void RestartSilence();
  /// Closes the session once it has been silent for `kSilenceLimit`.
  void WatchSilence();
  /// Judges now, or once what has come by now has been read, unless the session is closed by then.
  void JudgeOnceRead(const std::function<void()>& judge);

  Services& services_;
  const Sessions& sessions_;
  Wire wire_;
  std::string userId_;
  std::string token_;
  bool isClosed_ = false;
  /// What is pushed while a request is being answered, to follow the reply.
  std::optional<std::vector<std::string>> heldBack_;
  /// A frame restarts the silence without a timer of its own, so that a flood of them costs nothing but the time.
  Duration heardAt_;
  Subscription silence_;
  Subscription helloDeadline_;
};

}  // namespace velmora::house
