#pragma once

#include <memory>

#include "app/Application.h"
#include "app/OwnHouse.h"
#include "platform/engine/SystemClock.h"
#include "platform/link/NetworkTransport.h"

namespace velmora {

/// The application on the real clock, network and device, with a house of its own unless told of another server.
class DesktopGame {
 public:
  /// Ends the program if another game is running its house on the same profile.
  explicit DesktopGame(const LaunchOptions& options);

 private:
  SystemClock clock_;
  link::NetworkTransport transport_;
  Promise<std::string> launchConfigUrl_;
  std::unique_ptr<OwnHouse> house_;

 public:
  Application application;
};

}  // namespace velmora
