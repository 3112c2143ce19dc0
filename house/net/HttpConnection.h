#pragma once

#include <QObject>
#include <QTcpSocket>

#include <functional>

#include "house/net/Budgets.h"
#include "house/net/HangUp.h"
#include "house/server/HttpApi.h"

namespace velmora::house {

/// One TCP connection while it speaks HTTP. It deletes itself when the connection ends or turns into a socket.
class HttpConnection : public QObject, public Backlog::Holder, public Turns::Reader {
 public:
  /// `upgrade` takes the socket over once its opening handshake is answered.
  using Upgrade = std::function<void(QTcpSocket*)>;

  HttpConnection(QTcpSocket* socket, HttpApi& api, Upgrade upgrade, Clock& clock, Budgets& budgets, QObject* parent);
  ~HttpConnection() override;

  /// What has come of a request that is not yet whole, its head counted at what it weighs until it has been served.
  /// Nothing once it is cut off: what it holds is never read on, and goes with it.
  int64_t Held() const override {
    if (isCut_) return 0;
    return std::max(std::ssize(headBytes_), Weight(headBytes_)) + (head_ ? headWeight_ : 0) + socket_->bytesAvailable();
  }
  void CutOff() override {
    isCut_ = true;
    Reset(*socket_);
  }
  void TakeTurn() override { OnBytes(); }

  /// When its client was last seen taking some of its reply, or else when the oldest of what it has not taken was
  /// written; now, while it is seen taking one that is not yet all taken.
  Duration TakenAt() const { return Taken() > taken_ && Taken() < written_ ? clock_.Elapsed() : takenAt_; }
  /// The same as last looked at, which asks nothing of the system.
  Duration TakenAtLastLook() const { return takenAt_; }

 private:
  /// What it has written and its client has not yet taken.
  struct Unsent final : Backlog::Holder {
    explicit Unsent(HttpConnection& connection) : connection(connection) {}
    int64_t Held() const override { return Untaken(*connection.socket_); }
    std::optional<Duration> UntakenSince() const override {
      return connection.isTaking_ ? std::nullopt : std::optional(connection.takenAt_);
    }
    void CutOff() override { Reset(*connection.socket_); }
    HttpConnection& connection;
  };

  /// Serves what has come whole, as far as its address may.
  void OnBytes();
  /// False if no whole request is waiting.
  bool ServeNext();
  /// Takes what has come of the next head, and parses it once it is whole. False until then.
  bool ReadHead();
  /// Gives the connection its deadline for what it awaits.
  void Watch(bool hasServed);
  void HandOver(const HttpRequest& request);
  void Write(const HttpResponse& response);
  /// Counts what its client has not taken, which has to be taken within a time limit.
  void WatchReply();
  /// Looks again after the delay at what its client has taken, and ends the connection once it has gone too long
  /// without being seen taking any.
  void AwaitTaking(Duration delay);
  /// What its client has taken of all that the connection has written.
  int64_t Taken() const { return written_ - Untaken(*socket_); }
  /// Answers with the refusal, and hangs up.
  void Refuse(const Refusal& refusal);
  static Refusal TimedOut();

  QTcpSocket* socket_;
  HttpApi& api_;
  Upgrade upgrade_;
  Clock& clock_;
  Budgets& budgets_;
  /// The next request's head, as far as it has come, and then parsed, until its body has come too.
  std::string headBytes_;
  std::optional<HttpHead> head_;
  int64_t headWeight_ = 0;
  Subscription deadline_;
  /// All that has been read of the requests, and what had been, with what had come unread, when the deadline of the
  /// one under way fell due: it is served only if it came whole within that.
  int64_t read_ = 0;
  std::optional<int64_t> due_;
  /// For the client to take the last reply, as long as it is not seen taking it.
  Subscription replyDeadline_;
  /// When the client last took some, or else when the oldest of what it has not taken was written.
  Duration takenAt_{};
  /// When the last reply was written.
  Duration writtenAt_{};
  /// All that the connection has written, and what its client had taken of it when last looked at.
  int64_t written_ = 0;
  int64_t taken_ = 0;
  /// Whether its client has been seen taking some of the reply since the deadline began.
  bool isTaking_ = false;
  Unsent unsent_{*this};
  bool isAwaitingRequest_ = false;
  bool hasServed_ = false;
  bool isHandedOver_ = false;
  bool isCut_ = false;
};

}  // namespace velmora::house
