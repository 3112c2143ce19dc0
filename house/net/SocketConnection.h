#pragma once

#include <QObject>
#include <QTcpSocket>

#include <deque>

#include "house/net/Budgets.h"
#include "house/net/HangUp.h"
#include "house/net/WebSocketFrames.h"
#include "house/server/SocketSession.h"

namespace velmora::house {

/// Carries a `SocketSession` over a WebSocket whose opening handshake has been answered. It deletes itself when either
/// side closes.
class SocketConnection : public QObject, public Backlog::Holder, public Turns::Reader {
 public:
  SocketConnection(QTcpSocket* socket, Services& services, const Sessions& sessions, Budgets& budgets, QObject* parent);
  ~SocketConnection() override;

  /// What waits to be taken.
  int64_t Held() const override { return Untaken(*socket_); }
  /// A socket is written a frame at a time, and a client that takes them as they come holds nothing between them: one
  /// that holds some has kept the house waiting since it last held none, however large the frame last written.
  std::optional<Duration> UntakenSince() const override { return untakenSince_; }
  /// The session learns of it once the socket has gone, as it may be speaking now.
  void CutOff() override;
  void TakeTurn() override { OnBytes(); }
  bool IsSeated() const { return session_.IsSeated(); }

 private:
  /// What has come and waits for the rest of its frame or message.
  struct Unread final : Backlog::Holder {
    explicit Unread(SocketConnection& connection) : connection(connection) {}
    /// Nothing once the socket is closing: what its reader still keeps is never read on, and goes with it.
    int64_t Held() const override {
      return connection.isClosing_ ? 0 : connection.socket_->bytesAvailable() + connection.reader_.Held();
    }
    void CutOff() override { connection.CutOff(); }
    SocketConnection& connection;
  };

  /// What the session waits for before it judges: all that had come when it asked, by its count of bytes read.
  struct Judging {
    int64_t read;
    std::function<void()> then;
  };

  /// Reads what can be answered now, as far as its address may.
  void OnBytes();
  /// Reads the next slice, though no further than the session's next judging asks.
  void Read();
  /// Lets the session make the first of the judgings that it waits for.
  void Judge();
  /// For the session, which judges what has come by the time a limit falls due.
  bool OnceRead(std::function<void()> then);
  /// Takes the next frame or message that is whole.
  std::optional<websocket::Incoming> Next();
  void OnMessage(const websocket::Incoming& message);
  void Send(const std::string& frame);
  /// Nothing once the connection is closing.
  void Write(const std::string& frame);
  /// Hands the bytes to the socket, noting when what it holds began to wait.
  void Put(const std::string& bytes);
  /// Sends a close frame, and hangs up.
  void Close(uint16_t code);

  QTcpSocket* socket_;
  Clock& clock_;
  Budgets& budgets_;
  SocketSession session_;
  websocket::Reader reader_;
  Unread unread_{*this};
  /// All that has been read from the socket.
  int64_t read_ = 0;
  std::deque<Judging> judging_;
  /// When what it has not taken began to wait, as far as its writes have looked.
  Duration untakenSince_{};
  bool isClosing_ = false;
};

}  // namespace velmora::house
