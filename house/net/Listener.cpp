#include "house/net/Listener.h"

#include <QNetworkProxy>

#include <fmt/core.h>

#include "house/net/HangUp.h"
#include "house/net/HttpConnection.h"
#include "house/net/SocketConnection.h"
#include "platform/link/Endpoint.h"

namespace velmora::house {

Listener::Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services,
                   const Sessions& sessions) {
  const auto upgrade = [this, &services, &sessions](QTcpSocket* socket) {
    new SocketConnection(socket, services, sessions, backlog_, &connections_);
  };
  QObject::connect(&server_, &QTcpServer::newConnection, [this, &api, &services, upgrade] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      if (Admit(*socket, services.clock)) new HttpConnection(socket, api, upgrade, services.clock, &connections_);
    }
  });

  server_.setProxy(QNetworkProxy::NoProxy);
  if (!server_.listen(QHostAddress(QString::fromStdString(address)), port)) {
    throw std::runtime_error(
        fmt::format("Cannot listen on {} port {}: {}.", address, port, server_.errorString().toStdString()));
  }
}

bool Listener::Admit(QTcpSocket& socket, Clock& clock) {
  const QString address = socket.peerAddress().toString();
  if (openFrom_[address] >= kMaxConnectionsPerAddress) {
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    TurnAway(socket, Refusal("Too many connections from one address.", Refusal::kUnavailable), clock);
    return false;
  }
  ++openFrom_[address];
  QObject::connect(&socket, &QObject::destroyed, &connections_, [this, address] {
    if (--openFrom_[address] == 0) openFrom_.erase(address);
  });
  return true;
}

std::string Listener::Url(std::string_view path) const {
  QHostAddress address = server_.serverAddress();
  if (address == QHostAddress::AnyIPv4) address = QHostAddress::LocalHost;
  if (address == QHostAddress::AnyIPv6) address = QHostAddress::LocalHostIPv6;
  return link::Endpoint{.host = address.toString().toStdString(), .port = server_.serverPort()}.HttpUrl(path);
}

}  // namespace velmora::house
