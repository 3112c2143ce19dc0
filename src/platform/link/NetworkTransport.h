#pragma once

#include <memory>
#include <string>

#include "platform/link/Transport.h"

class QNetworkAccessManager;

namespace velmora::link {

/// The real network. Certificates are verified and size bounds hold while reading. Only a GET without headers follows
/// redirects, so keys and tokens reach no host but the one they were meant for.
class NetworkTransport final : public Transport {
 public:
  NetworkTransport();
  ~NetworkTransport() override;

  Task<HttpReply> Fetch(HttpRequest request) override;
  std::unique_ptr<Connection> Open(const std::string& url) override;

 private:
  std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace velmora::link
