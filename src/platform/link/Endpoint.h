#pragma once

#include <string>
#include <string_view>

namespace velmora::link {

/// Where the game server is. HTTP and the socket share the host and the port.
struct Endpoint {
  std::string serverKey;
  std::string host;
  int port = 0;
  bool useTls = false;

  std::string HttpUrl(std::string_view path) const;
  std::string SocketUrl() const;
};

}  // namespace velmora::link
