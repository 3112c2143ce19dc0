#pragma once

#include <QObject>

#include <string>

#include "platform/link/Transport.h"

class QWebSocket;

namespace velmora::link {

/// A real WebSocket. An untrusted certificate or an oversized message ends it.
class WebSocketConnection final : public Connection {
 public:
  explicit WebSocketConnection(const std::string& url);
  ~WebSocketConnection() override;

  void Send(const std::string& text) override;

 private:
  void OnConnected();
  void OnBroken(const QString& reason);

  /// Deletes itself later, since this object may be destroyed from inside one of its signals.
  QWebSocket* socket_;
  /// The receiver of the socket's signals: what is queued for it dies with it.
  QObject receiver_;
  bool isBroken_ = false;
};

}  // namespace velmora::link
