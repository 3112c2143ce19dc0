#pragma once

#include <QTcpServer>

#include <map>

#include "house/server/HttpApi.h"

namespace velmora::house {

/// The house's one port, for HTTP and for the socket. Destroying it ends every connection.
class Listener {
 public:
  /// Open at once from one address. A client keeps its socket and a few requests open, and so does each game that
  /// shares its machine.
  static constexpr int kMaxConnectionsPerAddress = 64;

  /// Throws if it cannot listen there.
  Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services, const Sessions& sessions);

  /// How a client on this machine reaches that path.
  std::string Url(std::string_view path) const;

 private:
  /// Admits a new connection unless its address has too many, and turns it away if so.
  bool Admit(QTcpSocket& socket, Clock& clock);

  QTcpServer server_;
  std::map<QString, int> openFrom_;
  QObject connections_;
};

}  // namespace velmora::house
