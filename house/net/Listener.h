#pragma once

#include <QTcpServer>

#include <map>

#include "house/net/Backlog.h"
#include "house/server/HttpApi.h"

namespace velmora::house {

/// The house's one port, for HTTP and for the socket. Destroying it ends every connection.
class Listener {
 public:
  /// Open at once from one address. A client keeps its socket and a few requests open, and so does each game that
  /// shares its machine.
  static constexpr int kMaxConnectionsPerAddress = 64;
  /// What all the sockets together may leave unsent, before those that hold the most are cut off.
  static constexpr int64_t kMaxUnsentBytes = 64 << 20;

  /// Throws if it cannot listen there.
  Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services, const Sessions& sessions);

  /// How a client on this machine reaches that path.
  std::string Url(std::string_view path) const;

 private:
  /// Admits a new connection unless its address has too many, and turns it away if so.
  bool Admit(QTcpSocket& socket, Clock& clock);

  QTcpServer server_;
  std::map<QString, int> openFrom_;
  Backlog backlog_{kMaxUnsentBytes};
  QObject connections_;
};

}  // namespace velmora::house
