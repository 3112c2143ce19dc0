#include "platform/link/Endpoint.h"

#include <fmt/core.h>

#include "platform/link/SocketRecords.h"

namespace velmora::link {
namespace {

std::string Url(std::string_view scheme, const Endpoint& endpoint, std::string_view path) {
  const bool isBareIpv6 = endpoint.host.find(':') != std::string::npos && !endpoint.host.starts_with('[');
  const std::string host = isBareIpv6 ? '[' + endpoint.host + ']' : endpoint.host;
  return fmt::format("{}://{}:{}{}", scheme, host, endpoint.port, path);
}

}  // namespace

std::string Endpoint::HttpUrl(std::string_view path) const { return Url(useTls ? "https" : "http", *this, path); }

std::string Endpoint::SocketUrl() const { return Url(useTls ? "wss" : "ws", *this, kSocketPath); }

}  // namespace velmora::link
