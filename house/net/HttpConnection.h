#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QWebSocketServer>

#include "house/server/HttpApi.h"

namespace velmora::house {

/// One TCP connection while it speaks HTTP. It deletes itself when the connection ends or turns into a socket.
class HttpConnection : public QObject {
 public:
  HttpConnection(QTcpSocket* socket, HttpApi& api, QWebSocketServer& upgrades, Clock& clock, QObject* parent);

 private:
  void OnBytes();
  /// False if no whole request is waiting.
  bool ServeNext();
  void Upgrade();
  void Write(const HttpResponse& response);
  void RestartIdle();

  QTcpSocket* socket_;
  HttpApi& api_;
  QWebSocketServer& upgrades_;
  Clock& clock_;
  Subscription idle_;
};

}  // namespace velmora::house
