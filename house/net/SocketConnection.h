#pragma once

#include <QObject>
#include <QTcpSocket>

#include "house/net/Backlog.h"
#include "house/net/WebSocketFrames.h"
#include "house/server/SocketSession.h"

namespace velmora::house {

/// Carries a `SocketSession` over a WebSocket whose opening handshake has been answered. It deletes itself when either
/// side closes.
class SocketConnection : public QObject, public Backlog::Holder {
 public:
  SocketConnection(QTcpSocket* socket, Services& services, const Sessions& sessions, Backlog& backlog, QObject* parent);
  ~SocketConnection() override;

  int64_t Unsent() const override { return socket_->bytesToWrite(); }
  /// The session learns of it once the socket has gone, as it may be speaking now.
  void CutOff() override;

 private:
  /// Reads what can be answered now.
  void OnBytes();
  void OnMessage(const websocket::Incoming& message);
  void Send(const std::string& frame);
  /// Nothing once the connection is closing.
  void Write(const std::string& frame);
  /// Sends a close frame, and hangs up.
  void Close(uint16_t code);

  QTcpSocket* socket_;
  Clock& clock_;
  Backlog& backlog_;
  SocketSession session_;
  websocket::Reader reader_;
  bool isClosing_ = false;
  bool isTurnDue_ = false;  ///< Reading goes on at the next turn of the event loop.
};

}  // namespace velmora::house
