#pragma once

#include <functional>
#include <string>
#include <vector>

#include "house/House.h"
#include "platform/link/Transport.h"

namespace velmora {

/// A way to a house in the same process that opens no port. Everything takes a while on the house's clock and on no
/// other, so a run can be repeated to the frame.
class DirectLine final : public link::Transport {
 public:
  static constexpr auto kLaunchConfigUrl = "http://house.invalid/launch-config";
  /// One way, as on a fair mobile connection.
  static constexpr Duration kLatency = 45ms;

  explicit DirectLine(house::House& house) : house_(house) {}

  /// The frames that the house sends during `ask`. The client never gets them.
  std::vector<std::string> Intercept(const std::function<void()>& ask);

  Task<link::HttpReply> Fetch(link::HttpRequest request) override;
  std::unique_ptr<link::Connection> Open(const std::string& url) override;

  /// With each frame that sets out for the client.
  Event<std::string> OnHouseSent;

 private:
  class Socket;

  house::House& house_;
  std::optional<std::vector<std::string>> intercepted_;
};

}  // namespace velmora
