#pragma once

#include <QObject>
#include <QTcpSocket>

#include <functional>

#include "house/server/HttpApi.h"

namespace velmora::house {

/// One TCP connection while it speaks HTTP. It deletes itself when the connection ends or turns into a socket.
class HttpConnection : public QObject {
 public:
  /// `upgrade` takes the socket over once its opening handshake is answered.
  using Upgrade = std::function<void(QTcpSocket*)>;

  HttpConnection(QTcpSocket* socket, HttpApi& api, Upgrade upgrade, Clock& clock, QObject* parent);

 private:
  void OnBytes();
  /// False if no whole request is waiting.
  bool ServeNext();
  void HandOver(const HttpRequest& request);
  void Write(const HttpResponse& response);
  void RestartIdle();

  QTcpSocket* socket_;
  HttpApi& api_;
  Upgrade upgrade_;
  Clock& clock_;
  Subscription idle_;
};

}  // namespace velmora::house
