#pragma once

#include <QTcpServer>

#include "house/server/HttpApi.h"

namespace velmora::house {

/// The house's one port, for HTTP and for the socket. Destroying it ends every connection.
class Listener {
 public:
  /// Throws if it cannot listen there.
  Listener(const std::string& address, uint16_t port, HttpApi& api, Services& services, const Sessions& sessions);

  /// How a client on this machine reaches that path.
  std::string Url(std::string_view path) const;

 private:
  QTcpServer server_;
  QObject connections_;
};

}  // namespace velmora::house
