#pragma once

#include <QObject>
#include <QTcpSocket>

#include "house/net/WebSocketFrames.h"
#include "house/server/SocketSession.h"

namespace velmora::house {

/// Carries a `SocketSession` over a WebSocket whose opening handshake has been answered. It deletes itself when either
/// side closes.
class SocketConnection : public QObject {
 public:
  SocketConnection(QTcpSocket* socket, Services& services, const Sessions& sessions, QObject* parent);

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
  SocketSession session_;
  websocket::Reader reader_;
  bool isClosing_ = false;
  bool isTurnDue_ = false;  ///< Reading goes on at the next turn of the event loop.
};

}  // namespace velmora::house
