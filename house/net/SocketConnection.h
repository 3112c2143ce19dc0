#pragma once

#include <QObject>
#include <QWebSocket>

#include "house/server/SocketSession.h"

namespace velmora::house {

/// Carries a `SocketSession` over a WebSocket. It deletes itself when either side closes.
class SocketConnection : public QObject {
 public:
  SocketConnection(QWebSocket* socket, Services& services, const Sessions& sessions, QObject* parent);

 private:
  void OnFrame(const QString& frame);
  void Send(const std::string& frame);

  QWebSocket* socket_;
  SocketSession session_;
};

}  // namespace velmora::house
